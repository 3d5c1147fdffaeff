/*
 * Binds a method named in text to a control and calls it later by that name. FromNode checks class
 * and method up front, while Call looks for the component anew each time, so the target may change
 * between calls. An unbound handler has an empty class name, which makes Call do nothing.
 */
#include "platform/ui/controls/UiHandler.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/objects/Component.h"
#include "platform/objects/TypeInfo.h"

namespace tumble {

namespace {

Component* FindOn(const Entity& aEntity, std::string_view aClass)
{
    for (const auto& lComponent : aEntity.GetAllComponents()) {
        if (lComponent->GetType().IsA(aClass)) {
            return lComponent.get();
        }
    }
    return nullptr;
}

// Goes up from the control first, and only then through the subtree of each object on that way,
// nearest first. A component on a distant parent therefore wins over one on a sibling.
Component* FindNearest(Entity& aControl, std::string_view aClass)
{
    for (Ref<Entity> lAbove = aControl; lAbove; lAbove = lAbove->GetParent()) {
        if (Component* lFound = FindOn(*lAbove, aClass)) {
            return lFound;
        }
    }
    for (Ref<Entity> lAbove = aControl; lAbove; lAbove = lAbove->GetParent()) {
        for (const Entity* lEntity : lAbove->GetSubtree()) {
            if (Component* lFound = FindOn(*lEntity, aClass)) {
                return lFound;
            }
        }
    }
    return nullptr;
}

} // namespace

UiHandler UiHandler::FromNode(const Node& aNode)
{
    UiHandler lHandler;
    if (!aNode) {
        return lHandler;
    }
    // "Door.Open(3)" splits at the brackets into "Door.Open" and "3", and the first part at the
    // dot into "Door" and "Open".
    const std::vector<std::string> lCall = Split(aNode.AsText(), "()");
    const std::vector<std::string> lNames = Split(lCall.front(), ".");
    const TypeInfo* lType = TypeInfo::Find(lNames.front());
    if (lNames.size() != 2 || !lType || !lType->FindMethod(lNames.back())) {
        aNode.Fail("there is no method '" + lCall.front() + "'");
    }
    lHandler.m_strClass = lNames.front();
    lHandler.m_strMethod = lNames.back();
    if (lCall.size() > 1) {
        lHandler.m_Argument = Node::ParseYaml(lCall[1], aNode.Where());
    }
    return lHandler;
}

std::string UiHandler::GetName() const
{
    return m_strClass.empty() ? std::string() : m_strClass + "." + m_strMethod;
}

void UiHandler::Call(Entity& aControl) const
{
    if (m_strClass.empty()) {
        return;
    }
    // The search is inside the guard as well, so a missing target is handled like an error of the
    // method itself.
    Guarded(GetName(), [&] {
        Component* lTarget = FindNearest(aControl, m_strClass);
        if (!lTarget) {
            Fail("there is no " + m_strClass + " near " + aControl.GetPath());
        }
        TypeInfo::Call(*lTarget, m_strMethod, m_Argument);
    });
}

} // namespace tumble
