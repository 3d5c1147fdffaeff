/*
 * Gives every probe its actor, and keeps the list of touches from which some probes learn when the
 * last one has ended.
 */
#include "actors/sensors/ActorProbe.h"

#include "actors/BaseObject.h"

namespace tumble {

void ActorProbe::OnFirstFrame()
{
    // An actor assigned beforehand is kept.
    if (!m_BaseObject) {
        m_BaseObject = GetEntity().GetComponentAbove<BaseObject>();
    }
}

// Erases a single entry, so an object touching with two colliders stays listed until both have
// left. An unlisted object changes nothing.
bool ContactList::Remove(const Entity& aObject)
{
    if (const auto lFound = std::ranges::find(m_listSerials, aObject.GetSerial()); lFound != m_listSerials.end()) {
        m_listSerials.erase(lFound);
    }
    return m_listSerials.empty();
}

} // namespace tumble
