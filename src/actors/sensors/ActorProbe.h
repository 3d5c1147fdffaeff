#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class BaseObject;

// A collider on a child of an actor that turns what it touches into flags and references on that actor.
class ActorProbe : public Component {
public:
    Ref<BaseObject> m_BaseObject;

protected:
    void OnFirstFrame() override;
};

// The objects that a probe touches now, each as often as it has colliders that do.
class ContactList {
public:
    void Add(const Entity& aObject) { m_listSerials.push_back(aObject.GetSerial()); }
    // True when nothing is touched any more.
    bool Remove(const Entity& aObject);
    bool IsEmpty() const { return m_listSerials.empty(); }

private:
    std::vector<std::uint64_t> m_listSerials;
};

} // namespace tumble
