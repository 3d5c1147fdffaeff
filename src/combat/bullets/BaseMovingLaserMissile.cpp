/*
 * Lets the far end of a beam run forward with its edge collider on from the start, where the base
 * class waits for the full width.
 */
#include "combat/bullets/BaseMovingLaserMissile.h"

#include "platform/physics/Colliders.h"

namespace tumble {
namespace {

constexpr float kNarrowingRate = 0.005F;
constexpr float kLongestAdvance = 0.1F;

} // namespace

void BaseMovingLaserMissile::OnStartBullet()
{
    BaseLaserMissile::OnStartBullet();
    if (m_Edge) {
        m_Edge->SetEnabled(true);
    }
}

void BaseMovingLaserMissile::MovingUpdate()
{
    if (MeasureFlight(m_vLaserEnd.x) || (m_bFirstContact && !m_bPierceAble)) {
        Narrow(kNarrowingRate);
    } else {
        Widen();
        // The end gains at most 0.1 units a step, however fast the beam is; the widths still
        // follow the whole speed.
        m_vLaserEnd += m_vNormlizedDir * std::min(Time::kPhysicsStep * m_fMoveSpeed, kLongestAdvance);
    }
}

} // namespace tumble
