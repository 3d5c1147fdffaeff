#pragma once

#include "actors/CharacterEnums.h"
#include "actors/ObjectData.h"
#include "platform/objects/Ref.h"
#include "save/LibraryData.h"
#include "world/map/WorldLocal.h"

namespace tumble {

class ItemBase;
class PlayerBase;
class SkillBase;

// One use of a camp.
struct WayPointData {
    static void Describe(TypeBuilder<WayPointData>& aType);

    // The scene's name followed by the camp's number.
    std::string mFileName;
    eCAMP_STATE mState = eCAMP_STATE::No_Burn;
};

// How far the player has come in one talk script.
struct EventProgressData {
    static void Describe(TypeBuilder<EventProgressData>& aType);

    std::string mFileName;
    int mTalkBoxindex = 0;
    int mIndex = 0;
    int mFlag = 0;
    std::string mLocationKey;
};

// One save slot. Its fields, in this order, are the file's format.
struct SaveData {
    static void Describe(TypeBuilder<SaveData>& aType);

    // Takes the library, the reborn and the time; and all of the player, when there is one.
    void SetInGameSaveData(Ref<PlayerBase> aPlayerBase);
    // The same for a new character, who wears these items and has no body yet.
    void SetInGameSaveDataDefault(const EquipmentNumbers& aEquipments);
    void SetObjectData(const ObjectData& aPlayerObjectData) { mObjectData = aPlayerObjectData; }
    void SetItemsData(const std::vector<std::shared_ptr<ItemBase>>& aItems);
    void SetEquipmentsData(const std::array<std::shared_ptr<ItemBase>, 8>& aEquipments);
    void SetEquipmentsData(const EquipmentNumbers& aEquipments);
    // Also sorts aSkills.
    void SetSkillData(std::vector<std::shared_ptr<SkillBase>>& aSkills, int aSelectedSlot,
                      const std::vector<int>& aQuickSkills);
    void SetLibraryData();
    void SetSpwanData();

    void ClearItems();
    void AddItemUnit(int aItemIndex, int aEnchantType, int aUpgradeLevel);
    // The item index of each inventory row that the units make up: a stack is one row.
    std::vector<int> GetInventoryRows() const;

    ObjectData mObjectData{};
    // By eWORLD_LOCAL; not 0 for a place that is open.
    std::array<int, 2> mWorldMapClearData{};
    int mItemCount = 0;
    // Three parallel lists with one entry for each unit owned.
    std::vector<int> mListPlayerHavingItemIndex;
    std::vector<int> mListPlayerHavingItemEnchantType;
    std::vector<int> mListPlayerHavingItemEnchantLevel;
    std::vector<int> mListPlayerHavingSkillIndex;
    std::vector<int> mQuickSkillIndexs;
    int mSelectedQuickSkillSlotIndex = -1;
    // What is worn: the item indexes, and their inventory rows.
    EquipmentNumbers mEquipmentItemIndexData{};
    EquipmentNumbers mEquipmentItemSlotNumbers{};
    LibraryList mListLibraryData;
    LibraryList mRealTimeSpwanObjectData;
    std::vector<EventProgressData> mEventProgressData;
    std::vector<WayPointData> mWayPointData;
    std::string mWayPointName;
    std::string mLastLocalName;
    bool mIsTutorialOpen = false;
    std::string mLastSaveDateTime;
    // A life has ended or begun (a new slot, a reset, the end of a run), and the next field start gives the character
    // a name and face of its own. A file from before the flag reads as the middle of a life, which keeps the name and
    // face it holds.
    bool mIsNewLife = false;

private:
    void SetSharedData();
};

} // namespace tumble
