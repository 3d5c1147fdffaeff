#pragma once

#include "platform/objects/Component.h"

namespace tumble {

// On a scene's main camera: moves it after its target, or with the token on the world map, and scrolls the sky.
class Camerafollow : public Component {
public:
    static void Describe(TypeBuilder<Camerafollow>& aType);

    void ParallaxScrollUpdate();
    void FallowUpdate();

    bool m_bWorldMap = false;
    // Half the height of the view on the world map, at which its painting shows at its own size.
    float m_fWorldMapSize = 3.2F;
    Ref<Entity> m_WolrdMapPlayerPoint;
    Ref<Entity> m_BGM;
    Ref<Entity> m_BgBaseLayer;
    Vec3 m_LastCameraTargetPos{0, 0, 0};

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void FollowToken();
    void FollowTarget();
};

} // namespace tumble
