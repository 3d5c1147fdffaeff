#pragma once

#include "platform/content/Node.h"

namespace tumble {

class Entity;

// A method that a template binds to a control, written "Class.Method" or "Class.Method(argument)".
class UiHandler {
public:
    // Fails when there is no such class or method.
    static UiHandler FromNode(const Node& aNode);

    // "Class.Method"; empty when nothing is bound.
    std::string GetName() const;
    // Calls it on the nearest such component: on or above aControl, or else below one of those objects.
    // An error that leaves the method is logged.
    void Call(Entity& aControl) const;

private:
    std::string m_strClass;
    std::string m_strMethod;
    Node m_Argument;
};

} // namespace tumble
