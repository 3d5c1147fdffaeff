#pragma once

#include "platform/objects/Component.h"

namespace tumble {

// Keeps the views on and below its object together within each sorting layer, so that two figures passing each other
// do not interleave their limbs. Groups are drawn in the order of their creation, in front of the views of no group.
// A view joins the nearest group above it when it is switched on.
class DrawGroup final : public Component {
public:
    static void Describe(TypeBuilder<DrawGroup>& /*aType*/) {}
};

} // namespace tumble
