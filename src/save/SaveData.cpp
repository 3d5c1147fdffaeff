/*
 * Fills a save slot from the running game and names the fields it is stored under. A save takes
 * the player's stats, items, equipment and skills, then the shared part: the library, the reborn
 * and the time. Items are flattened to one entry per unit in three parallel lists;
 * GetInventoryRows folds these back into the rows that the equipment's slot numbers point at, so
 * the order of the units matters.
 */
#include "save/SaveData.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "data/items/ItemDataList.h"
#include "data/skills/SkillBase.h"
#include "platform/base/Clock.h"
#include "platform/objects/TypeBuilder.h"
#include "world/events/EventUtility.h"

#include <unordered_set>

namespace tumble {

void WayPointData::Describe(TypeBuilder<WayPointData>& aType)
{
    aType.Field("mFileName", &WayPointData::mFileName).Field("mState", &WayPointData::mState);
}

void EventProgressData::Describe(TypeBuilder<EventProgressData>& aType)
{
    aType.Field("mFileName", &EventProgressData::mFileName)
        .Field("mTalkBoxindex", &EventProgressData::mTalkBoxindex)
        .Field("mIndex", &EventProgressData::mIndex)
        .Field("mFlag", &EventProgressData::mFlag)
        .Field("mLocationKey", &EventProgressData::mLocationKey);
}

// ShapeOfASlot gathers these names from a written sample and looks up its limits by name with
// at(), so a limited key renamed here but not there throws.
void SaveData::Describe(TypeBuilder<SaveData>& aType)
{
    aType.Field("mObjectData", &SaveData::mObjectData)
        .Field("mWorldMapClearData", &SaveData::mWorldMapClearData)
        .Field("mItemCount", &SaveData::mItemCount)
        .Field("mListPlayerHavingItemIndex", &SaveData::mListPlayerHavingItemIndex)
        .Field("mListPlayerHavingItemEnchantType", &SaveData::mListPlayerHavingItemEnchantType)
        .Field("mListPlayerHavingItemEnchantLevel", &SaveData::mListPlayerHavingItemEnchantLevel)
        .Field("mListPlayerHavingSkillIndex", &SaveData::mListPlayerHavingSkillIndex)
        .Field("mQuickSkillIndexs", &SaveData::mQuickSkillIndexs)
        .Field("mSelectedQuickSkillSlotIndex", &SaveData::mSelectedQuickSkillSlotIndex)
        .Field("mEquipmentItemIndexData", &SaveData::mEquipmentItemIndexData)
        .Field("mEquipmentItemSlotNumbers", &SaveData::mEquipmentItemSlotNumbers)
        .Field("mListLibraryData", &SaveData::mListLibraryData)
        .Field("mRealTimeSpwanObjectData", &SaveData::mRealTimeSpwanObjectData)
        .Field("mEventProgressData", &SaveData::mEventProgressData)
        .Field("mWayPointData", &SaveData::mWayPointData)
        .Field("mWayPointName", &SaveData::mWayPointName)
        .Field("mLastLocalName", &SaveData::mLastLocalName)
        .Field("mIsTutorialOpen", &SaveData::mIsTutorialOpen)
        .Field("mLastSaveDateTime", &SaveData::mLastSaveDateTime)
        .Field("mIsNewLife", &SaveData::mIsNewLife);
}

void SaveData::SetInGameSaveData(Ref<PlayerBase> aPlayerBase)
{
    // Without a player the slot keeps the stats, items, equipment and skills it already holds, and
    // only the shared part is renewed.
    if (aPlayerBase) {
        SetObjectData(aPlayerBase->GetObjectData());
        SetItemsData(aPlayerBase->mInventoryOwnersItemList);
        SetEquipmentsData(aPlayerBase->m_Equipments);
        SetSkillData(aPlayerBase->GetLearnedSkillList(), aPlayerBase->m_nQuickSkillNumberSelectIndex,
                     aPlayerBase->m_nQuickSkillIndexs);
    }
    SetSharedData();
}

void SaveData::SetInGameSaveDataDefault(const EquipmentNumbers& aEquipments)
{
    SetEquipmentsData(aEquipments);
    SetSharedData();
}

void SaveData::SetSharedData()
{
    SetLibraryData();
    SetSpwanData();
    // These 16 characters are as many as kMostDateBytes allows, so a longer format needs that
    // limit raised too.
    mLastSaveDateTime = Clock::Now().Write("yyyy-MM-dd HH:mm");
}

void SaveData::SetItemsData(const std::vector<std::shared_ptr<ItemBase>>& aItems)
{
    ClearItems();
    // Counts the list's entries, not units: one stack of 3 gives a count of 1 but three units. An
    // entry without a local name counts here yet adds no unit.
    mItemCount = static_cast<int>(aItems.size());
    for (const std::shared_ptr<ItemBase>& lItem : aItems) {
        const int lUnits = lItem->GetCurrentLocalName().empty() ? 0 : lItem->m_nValue;
        for (int i = 0; i < lUnits; ++i) {
            AddItemUnit(lItem->m_nIndex, static_cast<int>(lItem->m_eEnchantType), lItem->m_nUpgradeLevel);
        }
    }
}

void SaveData::SetEquipmentsData(const std::array<std::shared_ptr<ItemBase>, 8>& aEquipments)
{
    for (std::size_t i = 0; i < aEquipments.size(); ++i) {
        // An item that is set but not worn is stored like an empty slot.
        const bool lIsWorn = aEquipments[i] && aEquipments[i]->mIsEquip;
        mEquipmentItemIndexData[i] = lIsWorn ? aEquipments[i]->m_nIndex : -1;
        mEquipmentItemSlotNumbers[i] = lIsWorn ? aEquipments[i]->m_nSlotNumber : -1;
    }
}

void SaveData::SetEquipmentsData(const EquipmentNumbers& aEquipments)
{
    mEquipmentItemIndexData = aEquipments;
    int lNextRow = 0;
    for (std::size_t i = 0; i < aEquipments.size(); ++i) {
        // Rows are numbered in slot order, skipping empty slots: indexes 5, -1, 7 give rows 0, -1,
        // 1. This fits only a bag whose first rows are the worn items in that order.
        mEquipmentItemSlotNumbers[i] = aEquipments[i] == -1 ? -1 : lNextRow++;
    }
}

void SaveData::SetSkillData(std::vector<std::shared_ptr<SkillBase>>& aSkills, int aSelectedSlot,
                            const std::vector<int>& aQuickSkills)
{
    std::ranges::stable_sort(aSkills, {}, &SkillBase::m_nIndex);
    mListPlayerHavingSkillIndex.clear();
    for (const std::shared_ptr<SkillBase>& lSkill : aSkills) {
        mListPlayerHavingSkillIndex.push_back(lSkill->m_nIndex);
    }
    mQuickSkillIndexs = aQuickSkills;
    mSelectedQuickSkillSlotIndex = aQuickSkills.empty() ? 0 : aSelectedSlot;
}

void SaveData::SetLibraryData()
{
    // Copies the pointers, not the records, so a change made through the slot, such as a repair,
    // also reaches the list it came from.
    mListLibraryData = EventUtility::Instance().mListLibraryData;
}

void SaveData::SetSpwanData()
{
    mRealTimeSpwanObjectData = CommonObjectUtility::Instance().mRealTimeSpwanObjectData;
}

void SaveData::ClearItems()
{
    mListPlayerHavingItemIndex.clear();
    mListPlayerHavingItemEnchantType.clear();
    mListPlayerHavingItemEnchantLevel.clear();
}

void SaveData::AddItemUnit(int aItemIndex, int aEnchantType, int aUpgradeLevel)
{
    mListPlayerHavingItemIndex.push_back(aItemIndex);
    mListPlayerHavingItemEnchantType.push_back(aEnchantType);
    mListPlayerHavingItemEnchantLevel.push_back(aUpgradeLevel);
}

std::vector<int> SaveData::GetInventoryRows() const
{
    std::vector<int> lRows;
    // Those that have their row already, so that a file with many units takes no longer than their number.
    std::unordered_set<int> lStacks;
    for (const int lIndex : mListPlayerHavingItemIndex) {
        const std::shared_ptr<ItemBase> lItem = ItemDataList::Instance().IndexToItem(lIndex);
        // The insert runs only for stackable items and fails from the second unit on: if 4 stacks
        // and 9 does not, units 4, 4, 9, 9 give rows 4, 9, 9.
        const bool lJoinsStack = lItem->IsStackable() && !lStacks.insert(lIndex).second;
        // CapItems counts rows by this same rule; if the two differ, worn items end up pointing at
        // the wrong rows.
        if (lItem->m_eItemType != eITEM_TYPE::NOT_SET && !lJoinsStack) {
            lRows.push_back(lIndex);
        }
    }
    return lRows;
}

} // namespace tumble
