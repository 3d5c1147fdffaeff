#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class BoxCollider;

enum class SPAWN_AREA_TYPE { BEGIN_TOWN, SLAVE_WORKING_AREA, TOWN, NOBLE_TOWN, CASTLE, HEAVEN };

// A box of a field in which resurrected characters of one rank appear.
class SpawnArea : public Component {
public:
    static void Describe(TypeBuilder<SpawnArea>& aType);

    // A random point of the box.
    Vec3 GetStartingPos() const;

    Ref<BoxCollider> mSpawnAreaBox;
    SPAWN_AREA_TYPE mSpawnAreaType = SPAWN_AREA_TYPE::BEGIN_TOWN;
};

} // namespace tumble
