#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class AnimationClip;
class AnimationController;
class Puppet;

// Plays the states of a controller on its object and the objects below it, and calls the methods that the clips name.
// Disabled, it leaves everything as it stands. It keeps its state and flags while its object is switched off.
class AnimationPlayer final : public Component {
public:
    static void Describe(TypeBuilder<AnimationPlayer>& aType);

    AnimationPlayer();
    ~AnimationPlayer() override;

    const AssetRef<AnimationController>& GetController() const { return m_Controller; }
    // Starts afresh: the start state, no flags, no replaced clips.
    void SetController(const AssetRef<AnimationController>& aController);

    float GetSpeed() const { return m_fSpeed; }
    void SetSpeed(float aSpeed) { m_fSpeed = aSpeed > 0 ? aSpeed : 0; }
    // Plays on while game time is slowed or frozen, as a figure on a screen does.
    void SetRealTime(bool aRealTime) { m_bRealTime = aRealTime; }

    // A flag that the controller does not have is always off, so that bodies with fewer moves can share code.
    bool GetFlag(std::string_view aName) const;
    void SetFlag(std::string_view aName, bool aOn);

    bool HasState(std::string_view aState) const;
    // Both make the state current at once, from its beginning; only a looping state that is already current goes on
    // as it is. The fade's time is a fraction of the new clip's length. An unknown state is logged as an error.
    void Play(std::string_view aState);
    void CrossFade(std::string_view aState, float aFadeFraction);
    // During a fade, the state that is fading in.
    std::string_view GetState() const;
    bool IsInState(std::string_view aState) const { return GetState() == aState; }
    bool IsFading() const { return m_fFadeLeft > 0; }
    // Of the current clip, in seconds at speed 1.
    float GetClipLength() const;
    // The passes played since the state began: 0.5 is its middle, 1 its end.
    float GetProgress() const { return float(m_fProgress); }

    // The controller's own clip of a state; null for an unknown state.
    AssetRef<AnimationClip> GetOwnClip(std::string_view aState) const;
    // Puts another clip behind a state, for this player alone. Null brings the controller's own back. An unknown state
    // is passed over.
    void ReplaceClip(std::string_view aState, AssetRef<AnimationClip> aClip);

private:
    friend class AnimationSystem;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float aSeconds);
    void PlayOn(float aSeconds);
    void FireEvents(const AnimationClip& aClip);
    void TakeTransition();
    float TimeIn(const AnimationClip& aClip) const;
    void Enter(std::size_t aState, float aFadeSeconds);
    const AssetRef<AnimationClip>& ClipOf(std::size_t aState) const;

    AssetRef<AnimationController> m_Controller;
    float m_fSpeed = 1;
    bool m_bRealTime = false;

    std::unique_ptr<Puppet> m_Puppet;
    std::vector<std::pair<std::size_t, AssetRef<AnimationClip>>> m_listReplacedClips;
    std::uint64_t m_nFlags = 0;
    std::uint64_t m_nHeldFlags = 0;
    std::size_t m_nState = 0;
    double m_fProgress = 0;
    // Since the state began, over all passes.
    std::size_t m_nFiredEvents = 0;
    bool m_bClipIsNew = true;
    // Rises whenever a clip begins, by which a run of events notices that one of them has ended it.
    std::uint32_t m_nEntries = 0;
    float m_fFadeLength = 0;
    float m_fFadeLeft = 0;
};

} // namespace tumble
