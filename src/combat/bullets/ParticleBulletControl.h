#pragma once

#include "combat/bullets/CommonBulletControl.h"
#include "core/audio/FxSoundClip.h"

#include <functional>
#include <optional>

namespace tumble {

class ParticleEmitter;
enum class BodyKind;

// A bullet that stops at its first contact, plays its hit effect there and then returns to its pool. By itself it flies
// as its body does, as a thrown one must.
class ParticleBulletControl : public CommonBulletControl {
public:
    static void Describe(TypeBuilder<ParticleBulletControl>& aType);

    void OnStartBullet() override;
    int CollidingProcess(Entity& aObject) override;
    void StopAndDelete() override;
    // What the hit type does to an actor besides the damage.
    void HitingEffect(Ref<BaseObject> aBaseObject, int aDamage) const;
    void BackToObject();
    // Switches the bullet off once its own particles are gone.
    void DeleteCheck();
    // The effect waits, switched off, until the bullet stops.
    void SetHitEffect(ParticleEmitter& aEffect, eFX_SOUND_CLIP aSound);

    Ref<ParticleEmitter> m_HitedParticle;
    eFX_SOUND_CLIP m_eHitedSound = eFX_SOUND_CLIP::HIT_NORMAL;
    // An optional child, drawn flying left, that shows during the flight and faces its way.
    Ref<Entity> m_Look;

protected:
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& aContact) override;

    bool HasStopped() const { return m_bStopped; }
    void MarkStopped();
    // Forgets the flight before, with the calls that it still had pending.
    void BeginFlight();
    // After real seconds, unless the pool has handed the bullet out again by then.
    void CallInThisFlight(std::function<void()> aCall, float aSeconds);
    float GetTrailTime() const;

private:
    void PlayHitEffect();

    int m_nFlight = 0;
    bool m_bStopped = false;
    std::optional<BodyKind> m_eKindBeforeStop;
};

} // namespace tumble
