#pragma once

#include "platform/objects/Component.h"

namespace tumble {

enum class LightKind { DIRECTIONAL, POINT };

// The sun of a scene, or a lamp. A scene without a sun is in full daylight; lamps show as the daylight fades.
class Light : public Component {
public:
    static void Describe(TypeBuilder<Light>& aType);

    LightKind kind = LightKind::POINT;
    Color color;
    // Below 0 it counts as 0.
    float intensity = 1;
    // How far a lamp reaches, in world units.
    float range = 2;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tumble
