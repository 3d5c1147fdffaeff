#pragma once

#include "combat/HitList.h"
#include "platform/objects/Component.h"

namespace tumble {

class ParticleBulletControl;
class ParticleEmitter;

// Sits on a bullet's hit effect and hurts every actor that enters the effect's trigger, once in each explosion.
class SplashEffect : public Component {
public:
    void BeginExplosion(ParticleBulletControl& aOwner);
    // Answers the damage.
    virtual int CollidingProcess(Entity& aObject);

    Ref<ParticleBulletControl> m_ParticleBulletControll;
    // The emitter of the effect's first child, which plays with the effect and stays with it for the next explosion.
    Ref<ParticleEmitter> m_SubParticleObject;

private:
    void OnTriggerBegin(Collider& aOther) override;

    HitList m_listHitObjects;
};

} // namespace tumble
