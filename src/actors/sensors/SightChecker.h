#pragma once

#include "actors/sensors/ActorProbe.h"

namespace tumble {

class PolygonCollider;

// The triangle of an actor's sight, longer while it has a target. Bodies face left, so ahead is negative x.
class SightChecker : public ActorProbe {
public:
    static void Describe(TypeBuilder<SightChecker>& aType);

    std::vector<Vec2> m_PatrolModePoints{{0, 0}, {-1, 0.3F}, {-1, -0.3F}};
    std::vector<Vec2> m_TargetModePoints{{0, 0}, {-2, 0.45F}, {-2, -0.45F}};

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& aOther) override;
    void OnTriggerEnd(Collider& aOther) override;
    // The other actor whose body probe this is, if it is one.
    Ref<BaseObject> SeenActor(const Collider& aOther) const;

    Ref<PolygonCollider> m_Shape;
};

} // namespace tumble
