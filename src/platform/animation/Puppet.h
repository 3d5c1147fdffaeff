#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/objects/Entity.h"

namespace tumble {

class SpriteView;

// The object of that name or path below the root, or the root itself for an empty name.
Ref<Entity> FindClipTarget(Entity& aRoot, const std::string& aName);

// Moves the objects below an AnimationPlayer. It holds a property only while a clip keys it: it notes the rest value
// when it takes hold, and puts it back before it lets go, so that the game is free to set it at all other times.
class Puppet {
public:
    // The pose shown now becomes the one that Show blends from.
    void Begin(Entity& aRoot, const AssetRef<AnimationClip>& aClip);
    // The clip at that time, with a weight from 0 to 1 against the pose from before it began.
    void Show(float aTime, float aWeight);

private:
    using Property = AnimationClip::Property;

    struct Channel {
        Ref<Entity> entity;
        Ref<SpriteView> view = {};
        Property property;
        // Null while it is on its way back to rest.
        const KeyCurve* curve = nullptr;
        float rest = 0;
        // The value, as a clip writes it, that stands for the rest pose.
        float neutral = 0;
        float from = 0;
        float shown = 0;
        AssetRef<Sprite> restSprite = {};
    };

    Channel* Hold(Entity& aEntity, Property aProperty);
    void Write(const Channel& aChannel) const;

    AssetRef<AnimationClip> m_Clip;
    std::vector<Channel> m_listChannels;
    bool m_bHasLooseChannels = false;
};

} // namespace tumble
