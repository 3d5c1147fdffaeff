/*
 * Helpers that work on any entity or component: removing children, searching by tag and copying
 * fields by type information.
 */
#include "core/CommonGameEngine.h"
#include "platform/objects/TypeInfo.h"

namespace tumble {

void CommonGameEngine::DeleteChild(Entity& aTransform)
{
    for (Entity* lChild : aTransform.GetChildren()) {
        lChild->Destroy();
    }
}

std::vector<Ref<Entity>> CommonGameEngine::FindComponentInChildWithTag(Entity& aParent, std::string_view aTag)
{
    const std::vector<Entity*> lObjects = aParent.GetSubtree(Search::ActiveOnly);
    // Sized for the case that everything matches, because copy_if does not grow the list. Matches
    // come first and the rest stay empty: two matches among five active objects give two
    // references and three empty ones, so callers must test each entry.
    std::vector<Ref<Entity>> lFound(lObjects.size());
    std::ranges::copy_if(lObjects, lFound.begin(), [&](const Entity* aObject) { return aObject->GetTag() == aTag; });
    return lFound;
}

Ref<Component> CommonGameEngine::CopyFields(Component& aOriginal, Component& aDestination)
{
    // The destination must be of the original's type or derived from it; otherwise the field
    // indexes below would not correspond.
    if (!aDestination.GetType().IsA(aOriginal.GetType().GetName())) {
        return nullptr;
    }
    // A derived class's fields begin with those of its base.
    const std::vector<TypeInfo::BoundField> lFrom = TypeInfo::BindFields(aOriginal);
    const std::vector<TypeInfo::BoundField> lTo = TypeInfo::BindFields(aDestination);
    for (std::size_t i = 0; i < lFrom.size(); ++i) {
        lFrom[i].field->Copy(lFrom[i].object, lTo[i].object, {});
    }
    return aDestination;
}

Ref<Component> CommonGameEngine::CopyOnto(Component& aOriginal, Entity& aDestination)
{
    return CopyFields(aOriginal, *aDestination.AddComponent(aOriginal.GetType().GetName()));
}

} // namespace tumble
