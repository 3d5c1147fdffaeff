/*
 * Runs a controller's states on an object. Once a frame AnimationSystem calls Advance, which first
 * takes a transition if one is open, then moves the time on, works out the held flags and fires
 * the events that have come due, and last lets the Puppet show the pose. Events may call into game
 * code that changes state, clip or controller or switches the player off, so the code after them
 * looks at the members afresh. Each change of state goes through Enter, which resets progress,
 * events and fade together.
 */
#include "platform/animation/AnimationPlayer.h"

#include "platform/animation/AnimationController.h"
#include "platform/animation/Puppet.h"
#include "platform/base/Log.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/objects/World.h"

namespace tumble {

// Advances the running players, once a frame.
class AnimationSystem final : public System {
public:
    void Add(AnimationPlayer& aPlayer) { m_listPlayers.push_back(&aPlayer); }
    // Leaves a gap, since an event of one player may switch another off.
    void Remove(AnimationPlayer& aPlayer) { std::ranges::replace(m_listPlayers, &aPlayer, nullptr); }

    void RunPhase(Phase aPhase) override
    {
        if (aPhase != Phase::Animation) {
            return;
        }
        // The gaps are closed before the loop, where no index is in use yet.
        std::erase(m_listPlayers, nullptr);
        // By index, and only those there at the start: a clip's event may start another player.
        for (std::size_t i = 0, lCount = m_listPlayers.size(); i < lCount; ++i) { // NOLINT(modernize-loop-convert)
            // A player may have been removed earlier in this same loop, and Advance needs a
            // controller.
            if (AnimationPlayer* lPlayer = m_listPlayers[i]; lPlayer && lPlayer->m_Controller) {
                lPlayer->Advance(lPlayer->m_bRealTime ? Time::RealDelta() : Time::Delta());
            }
        }
    }

private:
    std::vector<AnimationPlayer*> m_listPlayers;
};

namespace {

void CallMethod(Entity& aRoot, const AnimationClip::Event& aEvent)
{
    const Ref<Entity> lTarget = FindClipTarget(aRoot, aEvent.target);
    if (!lTarget) {
        return;
    }
    bool lFound = false;
    // By index, since the method called may add a component.
    for (std::size_t i = 0; i < lTarget->GetAllComponents().size(); ++i) { // NOLINT(modernize-loop-convert)
        // The call stands before `|| lFound`, so that each component gets it even after one has
        // answered.
        lFound = TypeInfo::Call(*lTarget->GetAllComponents()[i], aEvent.name, aEvent.argument) || lFound;
    }
    if (!lFound) {
        aEvent.source.Fail("nothing on '" + lTarget->GetPath() + "' has the method '" + aEvent.name + "'");
    }
}

} // namespace

void AnimationPlayer::Describe(TypeBuilder<AnimationPlayer>& aType)
{
    aType.Property("controller", &AnimationPlayer::GetController, &AnimationPlayer::SetController)
        .Property("speed", &AnimationPlayer::GetSpeed, &AnimationPlayer::SetSpeed)
        .Field("realTime", &AnimationPlayer::m_bRealTime);
}

AnimationPlayer::AnimationPlayer() : m_Puppet(std::make_unique<Puppet>()) {}

AnimationPlayer::~AnimationPlayer() = default;

void AnimationPlayer::SetController(const AssetRef<AnimationController>& aController)
{
    m_Controller = aController;
    m_listReplacedClips.clear();
    m_nFlags = 0;
    Enter(aController ? aController->GetStartState() : 0, 0);
}

bool AnimationPlayer::GetFlag(std::string_view aName) const
{
    // A flag counts as on when it was set or when the current clip holds it; SetFlag changes the
    // set ones alone.
    return m_Controller && (m_Controller->FindFlag(aName) & (m_nFlags | m_nHeldFlags)) != 0;
}

void AnimationPlayer::SetFlag(std::string_view aName, bool aOn)
{
    const AnimationController::FlagSet lFlag = m_Controller ? m_Controller->FindFlag(aName) : 0;
    // An unknown flag is 0, which leaves the set as it was either way.
    m_nFlags = aOn ? m_nFlags | lFlag : m_nFlags & ~lFlag;
}

bool AnimationPlayer::HasState(std::string_view aState) const
{
    return m_Controller && m_Controller->FindState(aState);
}

void AnimationPlayer::Play(std::string_view aState)
{
    CrossFade(aState, 0);
}

void AnimationPlayer::CrossFade(std::string_view aState, float aFadeFraction)
{
    if (!HasState(aState)) {
        Log::Error("'" + GetEntity().GetPath() + "' has no animation state '" + std::string(aState) + "'");
        return;
    }
    const std::size_t lState = *m_Controller->FindState(aState);
    if (lState != m_nState || !ClipOf(lState)->loop) {
        // A fraction of 0.25 with a clip of 2 seconds makes a fade of 0.5 seconds.
        Enter(lState, aFadeFraction * ClipOf(lState)->length);
    }
}

std::string_view AnimationPlayer::GetState() const
{
    return m_Controller ? std::string_view(m_Controller->GetStates()[m_nState].name) : "";
}

float AnimationPlayer::GetClipLength() const
{
    return m_Controller ? ClipOf(m_nState)->length : 0;
}

AssetRef<AnimationClip> AnimationPlayer::GetOwnClip(std::string_view aState) const
{
    return HasState(aState) ? m_Controller->GetStates()[*m_Controller->FindState(aState)].clip : nullptr;
}

void AnimationPlayer::ReplaceClip(std::string_view aState, AssetRef<AnimationClip> aClip)
{
    if (!HasState(aState)) {
        return;
    }
    const std::size_t lState = *m_Controller->FindState(aState);
    // A copy, since the entry that ClipOf refers to may be erased on the next line.
    const AssetRef<AnimationClip> lBefore = ClipOf(lState);
    // Keeps at most one entry for a state. With a null clip none is added, and ClipOf falls back
    // to the controller's own.
    std::erase_if(m_listReplacedClips, [lState](const auto& aEntry) { return aEntry.first == lState; });
    if (aClip) {
        m_listReplacedClips.emplace_back(lState, std::move(aClip));
    }
    // The state begins again only if its clip has really changed, and a fade under way keeps the
    // time it had left.
    if (lState == m_nState && ClipOf(lState) != lBefore) {
        Enter(lState, m_fFadeLeft);
    }
}

void AnimationPlayer::OnEnable()
{
    World::Use<AnimationSystem>().Add(*this);
}

void AnimationPlayer::OnDisable()
{
    World::Use<AnimationSystem>().Remove(*this);
}

void AnimationPlayer::Advance(float aSeconds)
{
    // Tests the progress and flags that the last frame left behind, so a flag set by an event
    // below leads on in the next frame.
    TakeTransition();
    PlayOn(aSeconds * m_fSpeed);
    // An event in PlayOn may have switched this player off or taken its controller away.
    if (!IsRunning() || !m_Controller) {
        return;
    }
    const AssetRef<AnimationClip>& lClip = ClipOf(m_nState);
    // Done after the events, so that when one of them has entered another state, the Puppet begins
    // with that state's clip.
    if (std::exchange(m_bClipIsNew, false)) {
        m_Puppet->Begin(GetEntity(), lClip);
    }
    // The share of the new clip grows from 0 to 1: with 0.1 left of a fade of 0.4 it is 0.75
    // before easing. Without a fade it is 1, which also avoids dividing by a length of 0.
    m_Puppet->Show(TimeIn(*lClip), IsFading() ? Eased(Ease::InOut, 1 - m_fFadeLeft / m_fFadeLength) : 1);
}

void AnimationPlayer::TakeTransition()
{
    const AnimationController::FlagSet lFlags = m_nFlags | m_nHeldFlags;
    for (const AnimationController::Transition& lWay : m_Controller->GetStates()[m_nState].transitions) {
        // The first way that is open wins, so the order of the list decides between several.
        if ((lFlags & lWay.needsOn) == lWay.needsOn && (lFlags & lWay.needsOff) == 0 && m_fProgress >= lWay.after) {
            Enter(lWay.to, lWay.fade);
            return;
        }
    }
}

void AnimationPlayer::PlayOn(float aSeconds)
{
    // A copy, since an event may replace the clip.
    const AssetRef<AnimationClip> lClip = ClipOf(m_nState);
    m_fFadeLeft = std::max(0.0F, m_fFadeLeft - aSeconds);
    // Progress counts passes, not seconds: 0.1 seconds of a clip of 2 seconds add 0.05. ClipFile
    // refuses lengths that are not above 0.
    m_fProgress += aSeconds / lClip->length;

    // Worked out anew each frame, so a held flag goes off by itself once its time is over.
    m_nHeldFlags = 0;
    for (const AnimationClip::Hold& lHold : lClip->holds) {
        if (const float lTime = TimeIn(*lClip); lTime >= lHold.from && lTime <= lHold.to) {
            m_nHeldFlags |= m_Controller->FindFlag(lHold.flag);
        }
    }
    FireEvents(*lClip);
}

void AnimationPlayer::FireEvents(const AnimationClip& aClip)
{
    // Fires what has come due, also over several passes. With events at 0.25 and 0.75 in a loop,
    // two fired and progress at 1.3, the third is due at 1.25 and fires, while the fourth at 1.75
    // ends the run. A changed m_nEntries means that an event has begun another clip, and the rest
    // of this one is dropped.
    for (const std::uint32_t lEntry = m_nEntries; lEntry == m_nEntries && IsRunning() && !aClip.events.empty();) {
        const std::size_t lPass = m_nFiredEvents / aClip.events.size();
        const AnimationClip::Event& lEvent = aClip.events[m_nFiredEvents % aClip.events.size()];
        if ((lPass > 0 && !aClip.loop) || double(lPass) + lEvent.time > m_fProgress) {
            return;
        }
        // Counted before the call, because the call may lead to Enter, which sets the count to 0
        // for the new clip.
        ++m_nFiredEvents;
        if (lEvent.kind == AnimationClip::Event::Kind::Call) {
            Guarded(lEvent.name, [&] { CallMethod(GetEntity(), lEvent); });
        } else {
            SetFlag(lEvent.name, lEvent.kind == AnimationClip::Event::Kind::FlagOn);
        }
    }
}

void AnimationPlayer::Enter(std::size_t aState, float aFadeSeconds)
{
    m_nState = aState;
    m_fProgress = 0;
    m_nFiredEvents = 0;
    m_nHeldFlags = 0;
    m_fFadeLength = m_fFadeLeft = aFadeSeconds;
    m_bClipIsNew = true;
    ++m_nEntries;
}

float AnimationPlayer::TimeIn(const AnimationClip& aClip) const
{
    // A loop at 2.25 passes is at 0.25; any other clip stays at its end, 1.
    return float(aClip.loop ? m_fProgress - std::floor(m_fProgress) : std::min(m_fProgress, 1.0));
}

const AssetRef<AnimationClip>& AnimationPlayer::ClipOf(std::size_t aState) const
{
    // The result may refer into this list, so it holds only until the list changes.
    for (const auto& [lState, lClip] : m_listReplacedClips) {
        if (lState == aState) {
            return lClip;
        }
    }
    return m_Controller->GetStates()[aState].clip;
}

} // namespace tumble
