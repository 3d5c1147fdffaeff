/*
 * Walks the bound fields, skips those that are not references, and links each other one to the
 * entity found under the root by the field's name.
 */
#include "core/AutoLinkUtil.h"

#include "core/CommonGameEngine.h"

namespace tumble {

void AutoLinkUtil::LinkGameObjectToMember(const std::vector<TypeInfo::BoundField>& aArrField, Entity& aRoot)
{
    for (const auto& [lField, lObject] : aArrField) {
        if (!lField->IsReference()) {
            continue;
        }
        if (const Ref<Entity> lNamesake = CommonGameEngine::GetFindChildComponent<Entity>(aRoot, lField->name)) {
            lField->Link(lObject, *lNamesake);
        }
    }
}

} // namespace tumble
