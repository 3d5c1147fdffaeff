#pragma once

#include "combat/bullets/BaseShotAttackSkill.h"

namespace tumble {

class EdgeCollider;
class LineView;

// A beam that has its whole length at once. It widens, strikes for the one physics step in which it is at its full
// width, and narrows away. The widths of its line in the template are the full ones.
class BaseLaserMissile : public BaseShotAttackSkill {
public:
    static void Describe(TypeBuilder<BaseLaserMissile>& aType);

    void OnStartBullet() override;
    int CollidingProcess(Entity& aObject) override;
    void MovingUpdate() override;

    Vec2 m_vLaserBegin{0, 0};
    Vec2 m_vLaserEnd{0, 0};
    Ref<LineView> m_Line;
    // A moving beam that pierces goes on after a hit.
    bool m_bPierceAble = false;
    float m_fOrgStartWidth = 0;
    float m_fOrgEndWidth = 0;
    // It has reached its full width.
    bool m_bLaserShotEnd = false;

protected:
    // Both change the widths at a rate that goes with the speed; narrowed to nothing, the beam stops.
    void Widen();
    void Narrow(float aRate);

    Ref<EdgeCollider> m_Edge;

private:
    void OnPhysicsStep() override;
    void FollowEnds();
};

} // namespace tumble
