/*
 * Picks a random place inside a box collider for something to appear, always at depth 0.
 */
#include "actors/sensors/SpawnArea.h"

#include "core/LogManager.h"
#include "platform/base/Random.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Colliders.h"

namespace tumble {

void SpawnArea::Describe(TypeBuilder<SpawnArea>& aType)
{
    aType.Field("mSpawnAreaBox", &SpawnArea::mSpawnAreaBox).Field("mSpawnAreaType", &SpawnArea::mSpawnAreaType);
}

Vec3 SpawnArea::GetStartingPos() const
{
    // An assigned box takes precedence over one on the same entity. With neither, the error is
    // logged and the entity's own position is used.
    const Ref<BoxCollider> lArea = mSpawnAreaBox ? mSpawnAreaBox : GetComponent<BoxCollider>();
    if (!lArea) {
        LogManager::PushString(GetEntity().GetName() + " has no box", eLogType::Error);
        return {Vec2(GetEntity().GetPosition()), 0};
    }
    const Rect lBox = lArea->GetBounds();
    // Each axis is drawn separately, so the point may lie anywhere in the upright bounds.
    const float lX = Random::Range(lBox.Min().x, lBox.Max().x);
    const float lY = Random::Range(lBox.Min().y, lBox.Max().y);
    return {lX, lY, 0};
}

} // namespace tumble
