#include "actors/sensors/TopLimit.h"

#include "actors/BaseObject.h"
#include "platform/objects/Entity.h"
#include "platform/physics/Contact.h"

namespace tumble {

void TopLimit::OnContactStay(const Contact& aContact)
{
    constexpr float kDrop = 100;
    Entity& lToucher = aContact.other.GetOwner();
    // A limb of an actor gone limp stays with the rest of its body and only meets the ceiling as a wall: moved
    // alone, it would tear the joints of the body apart.
    if (const Ref<Entity> lRoot = lToucher.GetRoot(); lRoot != &lToucher && lRoot->FindComponent<BaseObject>()) {
        return;
    }
    const Vec3 lPosition = lToucher.GetPosition();
    // A body that touches with several colliders is reported once for each, and must drop only once.
    if (aContact.point.y - lPosition.y < kDrop / 2) {
        lToucher.SetPosition(lPosition - Vec3(0, kDrop, 0));
    }
}

} // namespace tumble
