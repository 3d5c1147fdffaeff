#pragma once

#include "combat/bullets/ParticleBulletControl.h"

namespace tumble {

// A bullet that flies straight ahead until it has covered its range, counted along x alone.
class BaseShotAttackSkill : public ParticleBulletControl {
public:
    static void Describe(TypeBuilder<BaseShotAttackSkill>& aType);

    void OnStartBullet() override;
    virtual void MovingUpdate();

    Vec2 m_vStartPoint{0, 0};

protected:
    void OnPhysicsStep() override;
    // Measures the flight up to that x, and answers whether it has passed its range.
    bool MeasureFlight(float aX);
};

} // namespace tumble
