// What lies ahead: a wall, a slope or a gap.
#include "actors/character/CharacterObject.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"

namespace tumble {
namespace {

// From the origin of a body of size 1.
constexpr float kTopRayHeight = 0.2F;
constexpr float kBottomRayHeight = -0.265F;
constexpr float kLedgeRayReach = 0.15F;

constexpr float kHeadOn = 180;

std::optional<RayHit> CastAtTerrain(Vec2 aOrigin, Vec2 aDirection, float aLength, LayerMask aLayers)
{
    std::optional<RayHit> lHit = Physics::CastRay(aOrigin, aDirection, aLength, aLayers);
    const bool lTerrain = lHit && (lHit->collider.As<TileMapCollider>() || lHit->collider.As<BoxCollider>() ||
                                   lHit->collider.As<PolygonCollider>());
    return lTerrain ? lHit : std::nullopt;
}

// Rounding must not turn an upright wall into a slope.
float AngleBetween(Vec2 aDirection, Vec2 aNormal)
{
    const float lAngle = std::acos(std::clamp(glm::dot(aDirection, aNormal), -1.0F, 1.0F)) * kDegreesPerRadian;
    return lAngle > kHeadOn - 0.5F ? kHeadOn : lAngle;
}

} // namespace

void CharacterObject::RayCastingProcessUpdate()
{
    static const LayerMask sWalls = Physics::MaskOf("Tile");
    static const LayerMask sFooting = sWalls | Physics::MaskOf("Floor");

    // The rays grow with the body, or a giant would find no ground under its feet.
    const float lSize = std::abs(GetEntity().GetLocalScale().y);
    const Vec2 lAt = GetEntity().GetPosition();
    const Vec2 lForward(float(-GetDir()), 0);
    const Vec2 lDirection = Normalized({lForward.x * std::abs(m_vMovingVec.x), std::abs(m_vMovingVec.y)});
    const auto lCastAhead = [&](float aHeight, float aLength) {
        return lDirection == Vec2(0, 0)
                   ? std::nullopt
                   : CastAtTerrain(lAt + Vec2(0, aHeight * lSize), lDirection, aLength * lSize, sWalls);
    };
    const auto lMeetWall = [this] { m_bHitWall = m_bHitWall || m_eObjectState != eOBJECT_STATE::GUARD; };

    if (lCastAhead(kTopRayHeight, m_fTopRayLength) || lCastAhead(0, m_fMidRayLength)) {
        lMeetWall();
    } else {
        m_bHitWall = false;
    }

    const std::optional<RayHit> lRise = lCastAhead(kBottomRayHeight, m_fBottomRayLength);
    m_fEdgeAngle = lRise ? AngleBetween(lDirection, lRise->normal) : kHeadOn;
    if (m_fEdgeAngle < kHeadOn) {
        m_bHitWall = false;
    } else if (lRise) {
        lMeetWall();
    }

    // Where the ground rises, the ledge ray would start inside it.
    const Vec2 lLedge = lAt + (lForward * kLedgeRayReach + Vec2(0, kBottomRayHeight)) * lSize;
    m_bEdgeBlankCheck = m_bHitWall || !(lRise || CastAtTerrain(lLedge, {0, -1}, m_fBottomRayLength * lSize, sFooting));
}

} // namespace tumble
