#pragma once

#include "platform/objects/TypeInfo.h"

namespace tumble {

// Binds reference fields to the objects that bear their names, so that a screen needs no wiring by hand.
class AutoLinkUtil {
public:
    // Each field comes bound to the object that it is set on. A field without such an object keeps its value.
    static void LinkGameObjectToMember(const std::vector<TypeInfo::BoundField>& aArrField, Entity& aRoot);
};

} // namespace tumble
