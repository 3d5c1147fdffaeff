#include "save/SaveRepair.h"

#include "actors/character/CharacterObject.h"
#include "core/GlobalStatic.h"
#include "data/items/ItemDataList.h"
#include "data/skills/SkillData.h"
#include "save/SaveData.h"

#include <limits>

namespace tumble {

namespace {

// Far beyond what play can reach, and small enough for every formula that multiplies by them.
constexpr int kHighestLevelOrAttribute = 99999;
constexpr int kMostInventoryLines = 100;

template <class T>
void Clamp(T& aValue, std::type_identity_t<T> aLeast, std::type_identity_t<T> aMost = std::numeric_limits<T>::max())
{
    aValue = std::clamp(aValue, aLeast, aMost);
}

template <class Record>
void RepairLooks(Record& aRecord)
{
    Clamp(aRecord.mGender, static_cast<int>(eGENDER::MALE), static_cast<int>(eGENDER::FEMALE));
    Clamp(aRecord.mHairColor, 0, static_cast<int>(CharacterObject::m_listHairColor.size()) - 1);
    Clamp(aRecord.mSkinColor, 0, static_cast<int>(CharacterObject::m_listSkinColor.size()) - 1);
}

void RepairStats(ObjectData& aStats)
{
    RepairLooks(aStats);
    Clamp(aStats.mLevel, 0, kHighestLevelOrAttribute);
    for (int* lAttribute : {&aStats.mHealth, &aStats.mEndurance, &aStats.mStrength, &aStats.mDexterity,
                            &aStats.mIntelligence, &aStats.mBelief, &aStats.mRemainStatValue}) {
        Clamp(*lAttribute, 0, kHighestLevelOrAttribute);
    }
    // A character without health could not live, and the load that one carries is divided by endurance.
    if (aStats.mLevel > 0) {
        Clamp(aStats.mHealth, 1);
        Clamp(aStats.mEndurance, 1);
    }
    for (int* lAmount : {&aStats.mGold, &aStats.mExp, &aStats.mNextLevelExp, &aStats.mAtk, &aStats.mDfn, &aStats.mMaxHp,
                         &aStats.mMaxMp}) {
        Clamp(*lAmount, 0);
    }
    for (float* lAmount :
         {&aStats.mKnockBackPower, &aStats.mMaxStamina, &aStats.mStamina, &aStats.mStaminaRefreshInterval}) {
        Clamp(*lAmount, 0);
    }
    Clamp(aStats.mHp, 0, aStats.mMaxHp);
    Clamp(aStats.mMp, 0, aStats.mMaxMp);
    Clamp(aStats.mInventoryLine, 0, kMostInventoryLines);
}

void RepairItems(SaveData& aSave)
{
    const std::size_t lUnits = aSave.mListPlayerHavingItemIndex.size();
    aSave.mListPlayerHavingItemEnchantType.resize(lUnits, static_cast<int>(eENCHANT_TYPE::NONE));
    aSave.mListPlayerHavingItemEnchantLevel.resize(lUnits, 0);
    for (int& lEnchant : aSave.mListPlayerHavingItemEnchantType) {
        if (lEnchant < 0 || lEnchant >= static_cast<int>(eENCHANT_TYPE::MAX)) {
            lEnchant = static_cast<int>(eENCHANT_TYPE::NONE);
        }
    }
    for (int& lLevel : aSave.mListPlayerHavingItemEnchantLevel) {
        Clamp(lLevel, 0, GlobalStatic::CONST_MAX_WEAPON_UPGRADE);
    }
}

bool CanWear(int aItemIndex, std::size_t aSlot)
{
    return ItemDataList::Instance().IndexToItem(aItemIndex)->FitsSlot(static_cast<eEQUIPMENT_SLOT_TYPE>(aSlot));
}

void RepairEquipment(SaveData& aSave)
{
    const std::vector<int> lRows = aSave.GetInventoryRows();
    for (std::size_t i = 0; i < kEquipmentSlotCount; ++i) {
        int& lRow = aSave.mEquipmentItemSlotNumbers[i];
        if (lRow < 0 || lRow >= std::ssize(lRows) || !CanWear(lRows[lRow], i)) {
            lRow = -1;
        }
        aSave.mEquipmentItemIndexData[i] = lRow == -1 ? -1 : lRows[lRow];
    }
}

void RepairSkills(SaveData& aSave)
{
    const auto lIsUnknown = [](int aIndex) { return !SkillData::Instance().IndexToSkill(aIndex); };
    std::erase_if(aSave.mListPlayerHavingSkillIndex, lIsUnknown);
    std::ranges::replace_if(aSave.mQuickSkillIndexs, lIsUnknown, -1);
    Clamp(aSave.mSelectedQuickSkillSlotIndex, -1, std::max(static_cast<int>(aSave.mQuickSkillIndexs.size()) - 1, 0));
}

void RepairRecords(const LibraryList& aRecords)
{
    for (const std::shared_ptr<LibraryData>& lRecord : aRecords) {
        RepairLooks(*lRecord);
        Clamp(lRecord->mResultFame, 0);
        Clamp(lRecord->mPassingTime, 0);
        Clamp(lRecord->mCombo, 0);
        Clamp(lRecord->mHitCountTheKing, 0);
        for (std::size_t i = 0; i < kEquipmentSlotCount; ++i) {
            if (!CanWear(lRecord->mEquipments[i], i)) {
                lRecord->mEquipments[i] = -1;
            }
        }
    }
}

void RepairProgress(SaveData& aSave)
{
    for (EventProgressData& lProgress : aSave.mEventProgressData) {
        Clamp(lProgress.mTalkBoxindex, 0);
        Clamp(lProgress.mIndex, 0);
    }
    for (WayPointData& lCamp : aSave.mWayPointData) {
        if (lCamp.mState != eCAMP_STATE::Burn) {
            lCamp.mState = eCAMP_STATE::No_Burn;
        }
    }
}

} // namespace

void RepairSaveData(SaveData& aSaveData)
{
    RepairStats(aSaveData.mObjectData);
    RepairItems(aSaveData);
    RepairEquipment(aSaveData);
    RepairSkills(aSaveData);
    RepairRecords(aSaveData.mListLibraryData);
    RepairRecords(aSaveData.mRealTimeSpwanObjectData);
    RepairProgress(aSaveData);
}

} // namespace tumble
