#include "actors/sensors/TopLimit.h"

#include "platform/physics/Contact.h"

namespace tumble {

void TopLimit::OnContactStay(const Contact& aContact)
{
    constexpr float kDrop = 100;
    Entity& lToucher = aContact.other.GetOwner();
    const Vec3 lPosition = lToucher.GetPosition();
    // A body that touches with several colliders is reported once for each, and must drop only once.
    if (aContact.point.y - lPosition.y < kDrop / 2) {
        lToucher.SetPosition(lPosition - Vec3(0, kDrop, 0));
    }
}

} // namespace tumble
