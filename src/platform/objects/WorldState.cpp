/*
 * Calls one hook on running components in order of creation, and keeps entities sorted by serial
 * under a name or tag. Components that are added wait among the newcomers until the next run
 * merges them in, so a hook may add others while the list is walked. A bit on the component tells
 * that it is listed, which prevents doubles.
 */
#include "platform/objects/WorldState.h"

namespace tumble {
namespace {

// A binary search, so the list must stay sorted: among serials 3, 7 and 9, an entity with serial 5
// belongs before 7.
auto PlaceOf(std::vector<Entity*>& aEntities, const Entity& aEntity)
{
    return std::lower_bound(aEntities.begin(), aEntities.end(), aEntity.GetSerial(),
                            [](const Entity* aIt, std::uint64_t aSerial) { return aIt->GetSerial() < aSerial; });
}

} // namespace

bool HookList::IsWantedBy(const Component& aComponent) const
{
    return aComponent.m_bRunning && (aComponent.m_nUnusedHooks & m_eKind) == 0;
}

void HookList::Add(Component& aComponent)
{
    if (IsWantedBy(aComponent) && (aComponent.m_nListedHooks & m_eKind) == 0) {
        aComponent.m_nListedHooks |= m_eKind;
        m_listNewcomers.push_back({aComponent.GetSerial(), aComponent});
    }
}

void HookList::Call(Component& aComponent) const
{
    if (m_eKind == Component::kFirstFrame) {
        // Marked before the hook runs, so that it comes only once: the next run finds the
        // component unwanted and drops its entry.
        aComponent.m_nUnusedHooks |= Component::kFirstFrame;
        aComponent.m_bStarted = true;
    }
    // Until its first frame has come, a component is passed over but stays listed.
    if (aComponent.m_bStarted) {
        aComponent.RunHook(m_Hook);
    }
}

void HookList::Run()
{
    std::sort(m_listNewcomers.begin(), m_listNewcomers.end());
    const auto lFirstNew = m_listEntries.insert(m_listEntries.end(), m_listNewcomers.begin(), m_listNewcomers.end());
    std::inplace_merge(m_listEntries.begin(), lFirstNew, m_listEntries.end());
    m_listNewcomers.clear();

    std::size_t lKept = 0;
    for (const Entry& lEntry : m_listEntries) {
        Component* lComponent = lEntry.component.Get();
        if (lComponent && IsWantedBy(*lComponent)) {
            Call(*lComponent);
            // Kept entries move up over dropped ones; lKept never passes the entry being read.
            m_listEntries[lKept++] = lEntry;
        } else if (lComponent) {
            // With the bit cleared, the component can be listed again when it next runs.
            lComponent->m_nListedHooks &= ~m_eKind;
        }
    }
    m_listEntries.resize(lKept);
}

void EntityIndex::Add(std::string_view aKey, Entity& aEntity)
{
    if (!aKey.empty()) {
        std::vector<Entity*>& lEntities = m_Entities[std::string(aKey)];
        lEntities.insert(PlaceOf(lEntities, aEntity), &aEntity);
    }
}

void EntityIndex::Remove(std::string_view aKey, const Entity& aEntity)
{
    const auto lFound = m_Entities.find(aKey);
    if (lFound == m_Entities.end()) {
        return;
    }
    // The entity must have been added under this same key, since its place is found by serial
    // alone.
    lFound->second.erase(PlaceOf(lFound->second, aEntity));
    if (lFound->second.empty()) {
        m_Entities.erase(lFound);
    }
}

const std::vector<Entity*>& EntityIndex::Get(std::string_view aKey) const
{
    static const std::vector<Entity*> sNone;
    const auto lFound = m_Entities.find(aKey);
    return lFound == m_Entities.end() ? sNone : lFound->second;
}

} // namespace tumble
