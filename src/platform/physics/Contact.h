#pragma once

#include "platform/physics/Collider.h"

namespace tumble {

// Two solid colliders that touch, as one side sees them. Valid only during the notification.
struct Contact {
    Collider& own;
    // other.GetEntity() is the collider's object, other.GetOwner() that of its body.
    Collider& other;
    // In the world. At a contact's end, the last that were known.
    Vec2 point;
    // From the other collider toward the own one.
    Vec2 normal;
};

} // namespace tumble
