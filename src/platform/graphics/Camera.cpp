/*
 * Finds the camera to draw through and converts between its place in the world and the area it
 * shows.
 */
#include "platform/graphics/Camera.h"

#include "platform/graphics/Painter.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/objects/World.h"

namespace tumble {

void Camera::Describe(TypeBuilder<Camera>& aType)
{
    aType.Field("size", &Camera::size).Field("background", &Camera::background);
}

Ref<Camera> Camera::FindMain()
{
    const Ref<Entity> lObject = World::FindWithTag("MainCamera");
    const Ref<Camera> lCamera = lObject ? lObject->GetComponent<Camera>() : nullptr;
    return lCamera && lCamera->IsRunning() ? lCamera : nullptr;
}

Rect Camera::GetViewArea() const
{
    const Vec2 lCenter = GetEntity().GetWorldMatrix().origin;
    // Scales the reference picture so that its half height equals `size`: 2.5 shows 5 units from
    // bottom to top, and the width follows in proportion.
    const Vec2 lHalf = kReferenceSize * (size / kReferenceSize.y);
    return Rect::Between(lCenter - lHalf, lCenter + lHalf);
}

Vec3 Camera::ToViewport(Vec3 aWorldPoint) const
{
    const Rect lArea = GetViewArea();
    // Not clamped: the view's centre gives 0.5, and points outside give values below 0 or above 1.
    return {(Vec2(aWorldPoint) - lArea.Min()) / lArea.Size(), aWorldPoint.z - GetEntity().GetPosition().z};
}

} // namespace tumble
