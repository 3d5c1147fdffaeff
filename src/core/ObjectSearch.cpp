/*
 * Searches a subtree backwards, last child first and the root after its children, so the first
 * match met is the last in hierarchy order.
 */
#include "core/ObjectSearch.h"

namespace tumble {

Ref<Entity> FindLastNamed(Entity& aRoot, std::string_view aName)
{
    const std::vector<Entity*>& lChildren = aRoot.GetChildren();
    for (std::size_t lIndex = lChildren.size(); lIndex-- > 0;) {
        if (const Ref<Entity> lFound = FindLastNamed(*lChildren[lIndex], aName)) {
            return lFound;
        }
    }
    return aRoot.GetName() == aName ? &aRoot : nullptr;
}

} // namespace tumble
