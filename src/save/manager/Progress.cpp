/*
 * Carries progress between the save record and the running world: cleared map areas, the last
 * place, camps and event objects. InitEventData gathers the scene's event objects, and the
 * functions after it work on that list, so it has to run first in a new scene. Objects and their
 * entries are matched by file name, and camps by a key of name and index. The saving functions
 * here change the record in memory and leave writing the file to others.
 */
#include "platform/base/Strings.h"
#include "platform/objects/World.h"
#include "save/PlayerDataManager.h"
#include "world/events/EventObject.h"
#include "world/events/EventUtility.h"

#include <cctype>

namespace tumble {

namespace {

// The name "Cave" with index 3 gives "Cave3".
std::string GetWayPointKey(std::string_view aName, int aIndex)
{
    return Format("{0}{1}", aName, aIndex);
}

// The list may still name the objects of an earlier scene.
std::vector<Ref<EventObject>> GetLiveEventObjects()
{
    std::vector<Ref<EventObject>> lObjects = EventUtility::Instance().mListEventObjectBase;
    std::erase_if(lObjects, [](const Ref<EventObject>& aObject) { return !aObject; });
    return lObjects;
}

void RestoreProgress(EventObject& aObject, const std::vector<EventProgressData>& aEntries)
{
    // The loop does not stop at a match, so of several entries with one name the last wins. An
    // object without an entry keeps its values.
    for (const EventProgressData& lEntry : aEntries) {
        if (lEntry.mFileName == aObject.m_strFileName) {
            aObject.m_nTalkBoxindex = lEntry.mTalkBoxindex;
            aObject.m_nIndex = lEntry.mIndex;
            aObject.m_nFlag = lEntry.mFlag;
        }
    }
    // A pick-up that has been taken stays away.
    if (!aEntries.empty() && aObject.GetEntity().GetTag() == "Item") {
        // With no entries at all, as before the first save of events, a pick-up stays as the scene
        // has set it.
        aObject.GetEntity().SetActive(aObject.m_nFlag == 0);
    }
}

} // namespace

void PlayerDataManager::SetWorldMapPoint(eWORLD_LOCAL aWorldMap, int aClear)
{
    // A location beyond the array throws std::out_of_range.
    GetCurrentSaveData().mWorldMapClearData.at(static_cast<std::size_t>(aWorldMap)) = aClear;
}

bool PlayerDataManager::IsWorldMapClear(eWORLD_LOCAL aWorldMap) const
{
    return GetCurrentSaveData().mWorldMapClearData.at(static_cast<std::size_t>(aWorldMap)) != 0;
}

void PlayerDataManager::SaveMapPoint()
{
    GetCurrentSaveData().mLastLocalName = EventUtility::Instance().mLastLocalPointName;
}

void PlayerDataManager::LoadMapPoint()
{
    LoadPlayData();
    // Copied after the load, so that the name comes from the record as it then stands.
    EventUtility::Instance().mLastLocalPointName = GetCurrentSaveData().mLastLocalName;
}

// The camp moves to the end of the list, which is thus in the order the camps were last used.
void PlayerDataManager::SaveWayPoint(std::string_view aName, int aIndex)
{
    std::vector<WayPointData>& lCamps = GetCurrentSaveData().mWayPointData;
    const std::string lKey = GetWayPointKey(aName, aIndex);
    // Removing the old entry first keeps one entry per camp: after A1, B1, saving A1 again leaves
    // B1, A1.
    std::erase_if(lCamps, [&](const WayPointData& aCamp) { return aCamp.mFileName == lKey; });
    lCamps.push_back({lKey, eCAMP_STATE::Burn});
}

std::string PlayerDataManager::FindLastCamp(std::string_view aName) const
{
    const std::vector<WayPointData>& lCamps = GetCurrentSaveData().mWayPointData;
    for (auto lCamp = lCamps.rbegin(); lCamp != lCamps.rend(); ++lCamp) {
        const std::string& lKey = lCamp->mFileName;
        // Just one digit may follow the name. For "Cave", "Cave3" fits, but "Cave12" and "CaveB3"
        // do not, so a camp with an index above 9 is not found here. The cast is needed because
        // isdigit is undefined for negative values.
        const bool lOfPlace = lKey.size() == aName.size() + 1 && lKey.starts_with(aName) &&
                              std::isdigit(static_cast<unsigned char>(lKey.back())) != 0;
        // The last entry of a camp holds its state.
        if (lOfPlace && LoadWayPoint(aName, lKey.back() - '0') == eCAMP_STATE::Burn) {
            return lKey;
        }
    }
    return "";
}

eCAMP_STATE PlayerDataManager::LoadWayPoint(std::string_view aName, int aIndex) const
{
    const std::vector<WayPointData>& lCamps = GetCurrentSaveData().mWayPointData;
    // Searched from the end, so the newest entry decides. A camp that was never saved reads as
    // No_Burn.
    const auto lLast =
        std::ranges::find(lCamps.rbegin(), lCamps.rend(), GetWayPointKey(aName, aIndex), &WayPointData::mFileName);
    return lLast == lCamps.rend() ? eCAMP_STATE::No_Burn : lLast->mState;
}

void PlayerDataManager::InitEventData()
{
    EventUtility::Instance().mListEventObjectBase = World::FindAll<EventObject>();
}

void PlayerDataManager::LoadEventData()
{
    for (const Ref<EventObject>& lObject : GetLiveEventObjects()) {
        RestoreProgress(*lObject, GetCurrentSaveData().mEventProgressData);
    }
}

void PlayerDataManager::EventDataSave()
{
    std::vector<EventProgressData>& lEntries = GetCurrentSaveData().mEventProgressData;
    for (const Ref<EventObject>& lObject : GetLiveEventObjects()) {
        // Objects without a name would all share one entry, and a used door would hide a pickup.
        if (lObject->m_strFileName.empty()) {
            continue;
        }
        // The last entry of a name is the one updated, because RestoreProgress lets the last one
        // win. Updating an earlier duplicate would have no effect on the next load.
        const auto lFound = std::ranges::find(lEntries.rbegin(), lEntries.rend(), lObject->m_strFileName,
                                              &EventProgressData::mFileName);
        // The reference is used up within this pass, since a later emplace_back may move the
        // entries.
        EventProgressData& lEntry = lFound == lEntries.rend() ? lEntries.emplace_back() : *lFound;
        lEntry = {lObject->m_strFileName, lObject->m_nTalkBoxindex, lObject->m_nIndex, lObject->m_nFlag,
                  lObject->m_strLocationKey};
    }
}

void PlayerDataManager::EventTargetDataSave(std::string_view aTargetFileName, int aTargetIndex, int aTargetTalkIndex)
{
    // Adds no entry when none has the name, and leaves the flag alone. A live object of that name
    // is not touched, and the next EventDataSave copies its values over these.
    for (EventProgressData& lEntry : GetCurrentSaveData().mEventProgressData) {
        if (lEntry.mFileName == aTargetFileName) {
            lEntry.mTalkBoxindex = aTargetTalkIndex;
            lEntry.mIndex = aTargetIndex;
        }
    }
}

void PlayerDataManager::ResetEventData()
{
    // Resets the live objects only. The record keeps its entries, and a hidden pick-up is not
    // shown again by this.
    for (const Ref<EventObject>& lObject : GetLiveEventObjects()) {
        lObject->m_nTalkBoxindex = 0;
        lObject->m_nIndex = 0;
        lObject->m_nFlag = 0;
    }
}

} // namespace tumble
