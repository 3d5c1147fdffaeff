/*
 * Keeps the hero's numbers within bounds, and the record's two equipment lists in step with the
 * bag and the player object. Relative changes add to the current value and end in the matching
 * setter. Gold goes both ways: SaveGold takes it from the player object before a save, and
 * GoldDataToInPlayerObject hands it back. Both equipment lists are indexed by slot, one holding
 * bag rows and the other item indexes, with -1 for an empty slot.
 */
#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "core/Saturating.h"
#include "data/items/ItemBase.h"
#include "platform/base/Log.h"
#include "save/PlayerDataManager.h"

namespace tumble {

namespace {

template <class T>
T UpTo(T aValue, T aMaximum)
{
    // Zero is applied last, so even a negative maximum gives 0. With a maximum of 100, 120 becomes
    // 100 and -5 becomes 0.
    return std::max(std::min(aValue, aMaximum), T{});
}

// The everyday clothes of a gender have five item indexes in a row, for these slots.
constexpr std::array kArmorSlots{eEQUIPMENT_SLOT_TYPE::HEAD_ARMOR, eEQUIPMENT_SLOT_TYPE::UPPER_BODY_ARMOR,
                                 eEQUIPMENT_SLOT_TYPE::LOWER_BODY_ARMOR, eEQUIPMENT_SLOT_TYPE::GUNTLET_ARMOR,
                                 eEQUIPMENT_SLOT_TYPE::BOOTS_ARMOR};
constexpr std::array kFirstEverydayItemByGender{525, 550};

} // namespace

void PlayerDataManager::SetGold(int aGold)
{
    Stats().mGold = std::max(aGold, 0);
}

void PlayerDataManager::SetAddGold(int aGold)
{
    SetGold(SaturatingAdd(GetGold(), aGold));
}

void PlayerDataManager::SetAddExp(int aExp)
{
    SetExp(SaturatingAdd(GetExp(), aExp));
}

void PlayerDataManager::SetHP(int aHp)
{
    Stats().mHp = UpTo(aHp, GetMaxHP());
}

void PlayerDataManager::SetMP(int aMp)
{
    Stats().mMp = UpTo(aMp, GetMaxMP());
}

void PlayerDataManager::SetAddMP(int aMp)
{
    SetMP(SaturatingAdd(GetMP(), aMp));
}

void PlayerDataManager::SetAddStamina(float aStamina)
{
    SetStamina(UpTo(GetStamina() + aStamina, GetMaxStamina()));
}

void PlayerDataManager::SaveGold()
{
    if (const Ref<PlayerBase> lPlayer = GetPlayerOfSlot()) {
        SetGold(lPlayer->GetGold());
    }
    SavePlayData();
}

void PlayerDataManager::GoldDataToInPlayerObject() const
{
    if (const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase()) {
        lPlayer->SetGold(GetGold());
    }
}

EquipmentNumbers& PlayerDataManager::GetDefaultEquipmentSlotNumbers(eGENDER aGender)
{
    const int lFirstItem = kFirstEverydayItemByGender.at(static_cast<std::size_t>(aGender));
    const std::vector<int> lRows = GetCurrentSaveData().GetInventoryRows();
    EquipmentNumbers& lWornRows = GetEquipmentSlotNumbers();
    for (int lRow = 0; lRow < std::ssize(lRows); ++lRow) {
        // Item 552 with a first item of 550 is piece 2, the lower body. If the bag holds a piece
        // twice the later row wins, and a slot whose piece is missing keeps its old row.
        const int lPiece = lRows[lRow] - lFirstItem;
        if (lPiece >= 0 && lPiece < std::ssize(kArmorSlots)) {
            lWornRows[static_cast<std::size_t>(kArmorSlots[lPiece])] = lRow;
        }
    }
    return lWornRows;
}

void PlayerDataManager::DoRefreshIndexes()
{
    const Ref<PlayerBase> lPlayer = GetPlayerOfSlot();
    if (!lPlayer) {
        return;
    }
    for (std::size_t i = 0; i < kEquipmentSlotCount; ++i) {
        const std::shared_ptr<ItemBase>& lItem = lPlayer->m_Equipments[i];
        // An item that is present but not worn counts as empty too. A worn one keeps the row
        // number it already had.
        if (lItem && lItem->mIsEquip) {
            GetEquipmentItemIndexs()[i] = lItem->m_nIndex;
        } else {
            GetEquipmentItemIndexs()[i] = -1;
            GetEquipmentSlotNumbers()[i] = -1;
        }
    }
}

} // namespace tumble
