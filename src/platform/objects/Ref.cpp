/*
 * Gives each tracked object a slot in a shared table and takes it back on Retire, raising the
 * slot's generation so that old handles no longer resolve.
 */
#include "platform/objects/Ref.h"

#include "platform/base/Log.h"
#include "platform/objects/TypeInfo.h"

namespace tumble {
namespace {

std::vector<std::uint32_t> sFreeSlots;
std::uint64_t sLastSerial = 0;

} // namespace

std::vector<Tracked::Slot> Tracked::sSlots;

Tracked::Tracked() : m_nSerial(++sLastSerial)
{
    if (sFreeSlots.empty()) {
        sFreeSlots.push_back(std::uint32_t(sSlots.size()));
        sSlots.emplace_back();
    }
    Slot& lSlot = sSlots[sFreeSlots.back()];
    lSlot.target = this;
    m_Handle = {sFreeSlots.back(), lSlot.generation};
    sFreeSlots.pop_back();
}

Tracked::~Tracked()
{
    Retire();
}

void Tracked::Retire()
{
    // The check lets Retire run twice, as when ~Tracked follows an earlier call; without it the
    // slot would be freed twice.
    if (Resolve(m_Handle)) {
        sSlots[m_Handle.slot] = {nullptr, m_Handle.generation + 1};
        sFreeSlots.push_back(m_Handle.slot);
    }
}

void Tracked::FailAbsent(const std::type_info& aType)
{
    Fail("an absent " + TypeInfo::NameOf(aType) + " was used");
}

} // namespace tumble
