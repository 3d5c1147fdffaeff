#pragma once

#include "platform/graphics/Ramp.h"
#include "platform/objects/Component.h"

namespace tumble {

class Sprite;

// Leaves a trail of fading copies of a sprite behind its object, for as long as that moves.
class SpriteInstantiater : public Component {
public:
    static void Describe(TypeBuilder<SpriteInstantiater>& aType);

    AssetRef<Sprite> mySprite;
    // Seconds between two copies, and that each lives.
    float delay = 0.1F;
    float spriteAliveTime = 5;
    bool fadeSprite = true;
    // A copy's alpha over its life.
    Ramp<float> fadeCurve = Ramp<float>::Between(1, 0);
    std::string sortingLayerName = "Default";

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void DropCopy() const;

    float timer = 0;
    Vec3 lastPosition;
    Ref<Entity> trailParent;
};

} // namespace tumble
