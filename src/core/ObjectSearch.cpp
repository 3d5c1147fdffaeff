#include "core/ObjectSearch.h"

namespace tumble {

Ref<Entity> FindLastNamed(Entity& aRoot, std::string_view aName)
{
    const std::vector<Entity*>& lChildren = aRoot.GetChildren();
    for (auto lChild = lChildren.rbegin(); lChild != lChildren.rend(); ++lChild) {
        if (const Ref<Entity> lFound = FindLastNamed(**lChild, aName)) {
            return lFound;
        }
    }
    return aRoot.GetName() == aName ? &aRoot : nullptr;
}

} // namespace tumble
