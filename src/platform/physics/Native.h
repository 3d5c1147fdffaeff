#pragma once

#include "platform/base/Math.h"

#include <box2d/box2d.h>

// What the physics' own sources share for talking to Box2D. No other header includes this one.
namespace tumble {

class Collider;

inline b2Vec2 ToNative(Vec2 aVector)
{
    return {aVector.x, aVector.y};
}

inline Vec2 FromNative(b2Vec2 aVector)
{
    return {aVector.x, aVector.y};
}

inline bool IsFinite(Vec2 aVector)
{
    return std::isfinite(aVector.x) && std::isfinite(aVector.y);
}

inline Collider& ColliderOf(b2Fixture& aFixture)
{
    return *reinterpret_cast<Collider*>(aFixture.GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
}

// Calls aVisit with each fixture, and the index of its part, whose margin overlaps the box.
template <class Visit>
void QueryFixtures(const b2World& aWorld, const b2AABB& aBox, Visit aVisit)
{
    struct Query {
        const b2BroadPhase& tree;
        Visit& visit;

        bool QueryCallback(int32 aProxy) const
        {
            const auto* lProxy = static_cast<const b2FixtureProxy*>(tree.GetUserData(aProxy));
            visit(*lProxy->fixture, lProxy->childIndex);
            return true;
        }
    };
    Query lQuery{aWorld.GetContactManager().m_broadPhase, aVisit};
    lQuery.tree.Query(&lQuery, aBox);
}

} // namespace tumble
