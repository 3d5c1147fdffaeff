#pragma once

#include "combat/bullets/BaseShotAttackSkill.h"

namespace tumble {

// An arrow: nocked, loosed with a push, turned along its flight, and left sticking for a while in what it hits.
class BaseArrow : public BaseShotAttackSkill {
public:
    // Nocks it, hidden. aVector is the force with which it will be loosed.
    void InitArrow(Vec2 aVector, std::string_view aObjectPoolTag);
    // Gives it a body that does not fall yet.
    void SetComponents();
    void ShotArrow();
    void DisableTrail();
    // Returns it to its pool.
    void DisableArrow();

    void OnStartBullet() override;
    void StopAndDelete() override;
    void MovingUpdate() override {}

    Vec2 m_vOriginDirection{0, 0};
    bool m_bDoShot = false;
    std::string m_ObjectPoolTag;

private:
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& aContact) override;

    void PointAlong(Vec2 aDirection) const;
    void SetSortingLayer(std::string_view aLayer) const;
    void SetTrailShown(bool aShown) const;
};

} // namespace tumble
