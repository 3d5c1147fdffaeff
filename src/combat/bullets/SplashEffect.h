#pragma once

#include "combat/HitList.h"
#include "platform/objects/Component.h"

namespace tumble {

class ParticleBulletControl;

// Sits on a bullet's hit effect and hurts every actor that enters the effect's trigger, once in each explosion.
class SplashEffect : public Component {
public:
    void BeginExplosion(ParticleBulletControl& aOwner);
    // Answers the damage.
    virtual int CollidingProcess(Entity& aObject);

    Ref<ParticleBulletControl> m_ParticleBulletControll;

private:
    void OnTriggerBegin(Collider& aOther) override;

    HitList m_listHitObjects;
};

} // namespace tumble
