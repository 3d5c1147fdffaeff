/*
 * Runs a standing beam by changing the two widths of a line and switching an edge collider.
 * OnStartBullet sets the widths to zero and both ends to the start point; each physics step then
 * passes the ends to line and collider before MovingUpdate widens or narrows the beam. The hit
 * type has to be LASER, since ParticleBulletControl stops any other bullet at its first contact,
 * before the beam can narrow away.
 */
#include "combat/bullets/BaseLaserMissile.h"

#include "core/GlobalStatic.h"
#include "platform/graphics/LineView.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Colliders.h"

namespace tumble {
namespace {

constexpr float kEdgeRadius = 0.05F;
constexpr float kWideningRate = 0.012F;
constexpr float kNarrowingRate = 0.007F;

} // namespace

void BaseLaserMissile::Describe(TypeBuilder<BaseLaserMissile>& aType)
{
    aType.Base<BaseShotAttackSkill>().Field("m_bPierceAble", &BaseLaserMissile::m_bPierceAble);
}

void BaseLaserMissile::OnStartBullet()
{
    BaseShotAttackSkill::OnStartBullet();
    m_bLaserShotEnd = false;
    m_vLaserBegin = m_vLaserEnd = m_vStartPoint;
    // The template's widths are read at the first start alone: a beam back from its pool has
    // already been narrowed, and would take what is left for its full width.
    const bool lIsFirstStart = !m_Line;
    m_Line = GetComponent<LineView>();
    if (!m_Line) {
        return;
    }
    m_Line->SetSortingLayer(GlobalStatic::SORTING_LAYER_PARTICLE_EFFECT);
    m_Edge = GetComponent<EdgeCollider>() ? GetComponent<EdgeCollider>() : GetEntity().AddComponent<EdgeCollider>();
    m_Edge->SetRadius(kEdgeRadius);
    m_Edge->SetEnabled(false);
    if (lIsFirstStart) {
        m_fOrgStartWidth = m_Line->startWidth;
        m_fOrgEndWidth = m_Line->endWidth;
    }
    m_Line->startWidth = m_Line->endWidth = 0;
    FollowEnds();
}

void BaseLaserMissile::OnPhysicsStep()
{
    if (m_Line) {
        FollowEnds();
        BaseShotAttackSkill::OnPhysicsStep();
    }
}

void BaseLaserMissile::FollowEnds()
{
    m_Line->points = {m_vLaserBegin, m_vLaserEnd};
    // The line takes both ends as they are, the edge only their distance along x, counted from its
    // own object.
    m_Edge->SetPoints({{0, 0}, {m_vLaserEnd.x - m_vLaserBegin.x, 0}});
}

void BaseLaserMissile::MovingUpdate()
{
    if (m_bFirstContact || m_bLaserShotEnd) {
        Narrow(kNarrowingRate);
    } else {
        Widen();
        m_vLaserEnd.x = m_vLaserBegin.x + m_fRange * m_vNormlizedDir.x;
    }
    const bool lIsFull = m_Line->startWidth >= m_fOrgStartWidth && m_Line->endWidth >= m_fOrgEndWidth;
    m_Edge->SetEnabled(lIsFull);
    m_bLaserShotEnd = m_bLaserShotEnd || lIsFull;
}

void BaseLaserMissile::Widen()
{
    const float lStep = Time::kPhysicsStep * m_fMoveSpeed * kWideningRate;
    m_Line->startWidth += m_Line->startWidth < m_fOrgStartWidth ? lStep : 0;
    m_Line->endWidth += m_Line->endWidth < m_fOrgEndWidth ? lStep : 0;
}

void BaseLaserMissile::Narrow(float aRate)
{
    const float lStep = Time::kPhysicsStep * m_fMoveSpeed * aRate;
    m_Line->startWidth -= m_Line->startWidth > 0 ? lStep : 0;
    m_Line->endWidth -= m_Line->endWidth > 0 ? lStep : 0;
    if (m_Line->startWidth <= 0 && m_Line->endWidth <= 0) {
        StopAndDelete();
    }
}

int BaseLaserMissile::CollidingProcess(Entity& aObject)
{
    const int lDamege = ParticleBulletControl::CollidingProcess(aObject);
    // A hit puts the beam at full width at once, so that it narrows from there even if it was
    // still widening.
    if (m_Line) {
        m_Line->startWidth = m_fOrgStartWidth;
        m_Line->endWidth = m_fOrgEndWidth;
    }
    return lDamege;
}

} // namespace tumble
