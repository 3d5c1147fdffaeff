#include "actors/sensors/SpawnArea.h"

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
    const Rect lBox = (mSpawnAreaBox ? mSpawnAreaBox : GetComponent<BoxCollider>())->GetBounds();
    const float lX = Random::Range(lBox.Min().x, lBox.Max().x);
    const float lY = Random::Range(lBox.Min().y, lBox.Max().y);
    return {lX, lY, 0};
}

} // namespace tumble
