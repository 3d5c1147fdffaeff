#pragma once

#include "platform/objects/Component.h"

namespace tumble {

// An upright, orthographic view of the world, centred on its object and shaped like the reference picture.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& aType);
    // The running camera on the object tagged "MainCamera", through which the world is drawn.
    static Ref<Camera> FindMain();

    Rect GetViewArea() const;
    // x and y run from 0 to 1 across the view, from its bottom left; z is the distance in front of the camera.
    Vec3 ToViewport(Vec3 aWorldPoint) const;

    // Half the height of the view, in world units.
    float size = 2.5F;
    Color background = colors::kBlack;
};

} // namespace tumble
