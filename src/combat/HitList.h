#pragma once

#include "platform/objects/Entity.h"

namespace tumble {

// The objects that one attack, flight or explosion has already dealt with.
using HitList = std::vector<Ref<Entity>>;

inline bool IsListed(const HitList& aList, const Entity& aObject)
{
    return std::find(aList.begin(), aList.end(), &aObject) != aList.end();
}

// False when the object was listed already.
inline bool AddOnce(HitList& aList, Entity& aObject)
{
    const bool lIsNew = !IsListed(aList, aObject);
    if (lIsNew) {
        aList.emplace_back(aObject);
    }
    return lIsNew;
}

} // namespace tumble
