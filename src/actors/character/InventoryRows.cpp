// The rows of a character's inventory, and taking off what it wears.
#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "data/items/ItemDataList.h"
#include "platform/base/Enums.h"
#include "save/SaveRepair.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventUtility.h"

#include <unordered_map>

namespace tumble {
namespace {

// Both release-all methods end with this, whichever character they run on. Without a player it
// does nothing.
void RefreshArrowsIcon()
{
    if (const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase()) {
        lPlayer->SetArrowsIcon();
    }
}

} // namespace

// Scans the whole item database for aIndex and makes a fresh item from the matching entry.
// Single-use items and materials go through CheckIfItemExist and may join a row already there,
// while other items get a row of their own. An index the database lacks adds nothing, which
// ItemListRefresh has to allow for.
void CharacterObject::AddItem(int aIndex, eENCHANT_TYPE aEnchantType, int aEnchantLevel)
{
    for (const std::shared_ptr<ItemBase>& lEntry : ItemDataList::Instance().m_ListItemDataBase) {
        if (lEntry->m_nIndex != aIndex) {
            continue;
        }
        const std::shared_ptr<ItemBase> lItem = lEntry->CreateItem();
        if (lItem->m_eItemType == eITEM_TYPE::ONCE_USING || lItem->m_eItemType == eITEM_TYPE::MATERIAL) {
            CheckIfItemExist(aIndex, lItem);
            return;
        }
        // Enchantment and level reach weapons only. For other items both arguments are ignored.
        if (lItem->m_eWeaponType != eWEAPON_TYPE::NO_WEAPON) {
            lItem->m_eEnchantType = aEnchantType;
            lItem->m_nUpgradeLevel = aEnchantLevel;
        }
        AddItemAtEmptySlot(lItem);
    }
}

// Answers for one more unit, hence the strict comparisons. With rows of 3 and 2 units of this item
// and 4 units of another, lOfItem is 5 and lInAll is 9, and both must be below their limits. The
// item lookup is dereferenced, so aIndex has to be one the database knows.
bool CharacterObject::HasRoomFor(int aIndex) const
{
    int lOfItem = 0;
    int lInAll = 0;
    for (const std::shared_ptr<ItemBase>& lRow : mInventoryOwnersItemList) {
        lInAll += lRow->m_nValue;
        lOfItem += lRow->m_nIndex == aIndex ? lRow->m_nValue : 0;
    }
    return lOfItem < MostUnitsOf(*ItemDataList::Instance().IndexToItem(aIndex)) && lInAll < kMostUnitsInABag;
}

// The first row with this index gains one unit and aItem is dropped. Only when there is no such
// row does aItem itself enter the bag.
void CharacterObject::CheckIfItemExist(int aItemIndex, std::shared_ptr<ItemBase> aItem)
{
    const auto lRow = std::ranges::find(mInventoryOwnersItemList, aItemIndex, &ItemBase::m_nIndex);
    if (lRow != mInventoryOwnersItemList.end()) {
        (*lRow)->SetAddValue(1);
    } else {
        AddItemAtEmptySlot(std::move(aItem));
    }
}

void CharacterObject::AddItemAtEmptySlot(std::shared_ptr<ItemBase> aItem)
{
    mInventoryOwnersItemList.push_back(std::move(aItem));
}

// Rebuilds the rows from the parallel unit lists, where a stack of three takes three entries. For
// the indices 5, 9, 5 with 5 stackable, the first 5 makes a row, 9 makes another, and the last 5
// adds one to the first row. Enchant lists shorter than the index list are filled up with NONE and
// level 0.
void CharacterObject::ItemListRefresh()
{
    mInventoryOwnersItemList.clear();
    const auto lAt = [](const std::vector<int>& aList, std::size_t aUnit, int aDefault) {
        return aUnit < aList.size() ? aList[aUnit] : aDefault;
    };
    // A stack's row, once made, is remembered, so that a long list of units is not searched again for each one.
    std::unordered_map<int, std::shared_ptr<ItemBase>> lStacks;
    for (std::size_t i = 0; i < m_listPlayerHavingItemIndex.size(); ++i) {
        const int lIndex = m_listPlayerHavingItemIndex[i];
        if (const auto lStack = lStacks.find(lIndex); lStack != lStacks.end()) {
            lStack->second->SetAddValue(1);
            continue;
        }
        const int lEnchant = lAt(m_listPlayerHavingItemEnchantType, i, static_cast<int>(eENCHANT_TYPE::NONE));
        // The count taken before AddItem shows whether a row was really made. Without it, an
        // unknown index would be remembered with the row of the item before it.
        const std::size_t lRows = mInventoryOwnersItemList.size();
        AddItem(lIndex, static_cast<eENCHANT_TYPE>(lEnchant), lAt(m_listPlayerHavingItemEnchantLevel, i, 0));
        if (mInventoryOwnersItemList.size() > lRows && mInventoryOwnersItemList.back()->IsStackable()) {
            lStacks.emplace(lIndex, mInventoryOwnersItemList.back());
        }
    }
}

// Searches from the end, so of several rows with the same index the last one is returned, and -1
// when there is none. UsingItemFromIndex takes the first instead.
int CharacterObject::GetInventorySlot(int aIndex) const
{
    int lPosition = int(mInventoryOwnersItemList.size()) - 1;
    while (lPosition >= 0 && mInventoryOwnersItemList[lPosition]->m_nIndex != aIndex) {
        --lPosition;
    }
    return lPosition;
}

// A position outside the bag, -1 included, gives null, and callers rely on that instead of
// checking the range themselves.
std::shared_ptr<ItemBase> CharacterObject::GetInventoryRow(int aPosition) const
{
    return aPosition >= 0 && aPosition < std::ssize(mInventoryOwnersItemList) ? mInventoryOwnersItemList[aPosition]
                                                                              : nullptr;
}

// When no row matches, the position equals the size of the list. GetInventoryRow then gives null
// and UseUpRow returns false.
bool CharacterObject::UsingItemFromIndex(int aIndex, int aUsingCount)
{
    const auto lRow = std::ranges::find(mInventoryOwnersItemList, aIndex, &ItemBase::m_nIndex);
    return UseUpRow(int(lRow - mInventoryOwnersItemList.begin()), aUsingCount, true);
}

// The event is asked last, so it is not raised for a missing row or too few units, and its refusal
// leaves the count alone. Using 2 of 5 units keeps the row with 3, and using all 5 erases it.
bool CharacterObject::UseUpRow(int aPosition, int aCount, bool aDoReSetAnimation)
{
    const std::shared_ptr<ItemBase> lRow = GetInventoryRow(aPosition);
    if (!lRow || lRow->m_nValue < aCount || !EventUtility::Instance().SetUseItemEvent(lRow->m_nIndex)) {
        return false;
    }
    lRow->SetAddValue(-aCount);
    if (lRow->m_nValue > 0) {
        return true;
    }
    mInventoryOwnersItemList.erase(mInventoryOwnersItemList.begin() + aPosition);
    // Later rows have just moved down by one, so the player is told which position closed up.
    // Other characters skip this.
    if (const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase(); lPlayer == this) {
        lPlayer->FillBlnkSlot(aPosition);
        lPlayer->SetItems(true, aDoReSetAnimation);
    }
    return true;
}

// A hand item maps to the right hand only if this very row object is held there, otherwise to the
// left, even when neither hand holds it. Other types are matched by enumerator name, so the names
// in both enums must stay the same. No row or no match gives -1.
int CharacterObject::SelectedItemTypeToEquipmentSlotIndex(int aTargetSlotNumber) const
{
    const std::shared_ptr<ItemBase> lRow = GetInventoryRow(aTargetSlotNumber);
    if (!lRow) {
        return -1;
    }
    if (lRow->m_eItemType == eITEM_TYPE::HAND) {
        const bool lRight = Equipment(eEQUIPMENT_SLOT_TYPE::RIGHT_HAND) == lRow;
        return static_cast<int>(lRight ? eEQUIPMENT_SLOT_TYPE::RIGHT_HAND : eEQUIPMENT_SLOT_TYPE::LEFT_HAND);
    }
    const auto lSlot = ParseEnum<eEQUIPMENT_SLOT_TYPE>(EnumName(lRow->m_eItemType));
    return lSlot ? static_cast<int>(*lSlot) : -1;
}

// The slot receives a blank item rather than null, because readers such as GetWeight dereference
// every slot unchecked. The row itself stays in the bag, and a position out of range throws.
void CharacterObject::ReleaseRow(int aPosition)
{
    mInventoryOwnersItemList.at(aPosition)->mIsEquip = false;
    if (const int lSlot = SelectedItemTypeToEquipmentSlotIndex(aPosition); lSlot != -1) {
        m_Equipments.at(lSlot) = std::make_shared<ItemBase>();
    }
}

void CharacterObject::AllReleaseHandEquipment(bool aDoReSetAnimation)
{
    UiObjectUtility::Instance().SetArrowEquip(false);
    for (int i = 0; i < std::ssize(mInventoryOwnersItemList); ++i) {
        const ItemBase& lRow = *mInventoryOwnersItemList[i];
        if (lRow.mIsEquip && lRow.m_eWeaponType != eWEAPON_TYPE::NO_WEAPON) {
            ReleaseRow(i);
        }
    }
    // Clears the flag on whatever the hands still hold after the loop, such as an item without a
    // weapon type.
    Equipment(eEQUIPMENT_SLOT_TYPE::LEFT_HAND)->mIsEquip = false;
    Equipment(eEQUIPMENT_SLOT_TYPE::RIGHT_HAND)->mIsEquip = false;
    DoChangeRightHand(-1, aDoReSetAnimation);
    DoChangeLeftHand(-1, aDoReSetAnimation);
    RefreshArrowsIcon();
}

void CharacterObject::AllReleaseEquipment()
{
    for (int i = 0; i < std::ssize(mInventoryOwnersItemList); ++i) {
        if (mInventoryOwnersItemList[i]->mIsEquip) {
            ReleaseRow(i);
        }
    }
    DoChangeRightHand(-1, true);
    DoChangeLeftHand(-1, true);
    // DoChangeArmor returns early for slots without an armour view, the hands among them, so the
    // loop can run over all slots.
    for (std::size_t i = 0; i < kEquipmentSlotCount; ++i) {
        DoChangeArmor(-1, static_cast<eEQUIPMENT_SLOT_TYPE>(i), true, false);
    }
    RefreshArrowsIcon();
}

} // namespace tumble
