#pragma once

#include "platform/objects/Component.h"

namespace tumble {

// The last object of that name in hierarchy order, from the root itself down, inactive ones too.
Ref<Entity> FindLastNamed(Entity& aRoot, std::string_view aName);

// The object itself when T is Entity, otherwise its component. Absent for an absent object.
template <class T>
Ref<T> GetPart(const Ref<Entity>& aObject)
{
    if constexpr (std::is_same_v<T, Entity>) {
        return aObject;
    } else {
        return aObject ? aObject->GetComponent<T>() : Ref<T>();
    }
}

} // namespace tumble
