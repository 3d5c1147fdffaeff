/*
 * Dresses a person from the item numbers in his row. EquipWithOutfit empties the hands and walks
 * through the slots, EquipItemIndex creates each item and finds its slot, and PutIntoSlot
 * exchanges it with the old one and updates the looks. Each slot must hold an item object, even
 * when nothing is worn there.
 */
#include "actors/people/NpcPlayer.h"
#include "actors/people/Outfit.h"
#include "combat/equipment/EquipBase.h"
#include "data/items/ItemDataList.h"
#include "data/people/NpcPlayerDataList.h"
#include "platform/base/Enums.h"
#include "platform/base/Random.h"

namespace tumble {
namespace {

Color RandomTint(float aDarkest)
{
    return {Random::Range(aDarkest, 1.0F), Random::Range(aDarkest, 1.0F), Random::Range(aDarkest, 1.0F), 1};
}

} // namespace

void NpcPlayer::BaseEquipmentSet(const NpcPlayerData& aNPCPlayerData)
{
    EquipWithOutfit(aNPCPlayerData, {});
}

void NpcPlayer::EquipWithOutfit(const NpcPlayerData& aNPCPlayerData, const Outfit& aOutfit)
{
    AllReleaseHandEquipment();
    for (std::size_t i = 0; i < kEquipmentSlotCount; ++i) {
        const int lEntry = aNPCPlayerData.m_nArrayEquipments.at(i);
        const Outfit::Garment& lGarment = aOutfit.garments.at(i);
        // An entry from 1 up is an item number, kOwnItem takes the outfit's garment for the
        // person's gender, and other values leave the slot as it is.
        if (lEntry >= 1) {
            // The slot's number settles only which hand is meant; for other items the kind of item
            // decides the slot.
            EquipItemIndex(lEntry, eEQUIPMENT_SLOT_TYPE(i) == eEQUIPMENT_SLOT_TYPE::LEFT_HAND);
        } else if (lEntry == Outfit::kOwnItem) {
            EquipItemIndex(m_eGender == eGENDER::FEMALE ? lGarment.femaleItem : lGarment.maleItem, false);
            if (lGarment.tinted) {
                DoChangeArmorColor(RandomTint(aOutfit.darkestTint), eEQUIPMENT_SLOT_TYPE(i));
            }
        }
    }
}

void NpcPlayer::EquipItemIndex(int aIndex, bool aLeftHand)
{
    if (aIndex == -1) {
        return;
    }
    const std::shared_ptr<ItemBase> lItem = ItemDataList::Instance().IndexToItem(aIndex)->CreateItem();
    lItem->SetEquip(true);
    if (IsBowType(lItem->GetWeaponType())) {
        // A bow needs both hands, so it goes to the left slot whatever aLeftHand says, and the
        // right hand is emptied.
        AllReleaseHandEquipment();
        PutIntoSlot(lItem, eEQUIPMENT_SLOT_TYPE::LEFT_HAND);
    } else if (lItem->GetItemType() == eITEM_TYPE::HAND) {
        const ItemBase& lLeft = *Equipment(eEQUIPMENT_SLOT_TYPE::LEFT_HAND);
        // A weapon for the right hand drives out a worn bow. One for the left hand needs no such
        // step, as it takes the bow's slot.
        if (!aLeftHand && lLeft.IsEquip() && IsBowType(lLeft.GetWeaponType())) {
            AllReleaseHandEquipment();
        }
        // Other kinds go to the slot whose enum name equals that of the item type; an item without
        // such a slot is not put on.
        PutIntoSlot(lItem, aLeftHand ? eEQUIPMENT_SLOT_TYPE::LEFT_HAND : eEQUIPMENT_SLOT_TYPE::RIGHT_HAND);
    } else if (const std::optional<eEQUIPMENT_SLOT_TYPE> lSlot =
                   ParseEnum<eEQUIPMENT_SLOT_TYPE>(EnumName(lItem->GetItemType()))) {
        PutIntoSlot(lItem, *lSlot);
    }
}

void NpcPlayer::ReleaseItem(eEQUIPMENT_SLOT_TYPE aSlot)
{
    // A blank item stands for an empty slot, since PutIntoSlot and EquipItemIndex dereference what
    // they find there.
    PutIntoSlot(std::make_shared<ItemBase>(), aSlot);
}

void NpcPlayer::PutIntoSlot(const std::shared_ptr<ItemBase>& aItem, eEQUIPMENT_SLOT_TYPE aSlot)
{
    std::exchange(Equipment(aSlot), aItem)->SetEquip(false);
    if (aSlot == eEQUIPMENT_SLOT_TYPE::RIGHT_HAND) {
        DoChangeRightHand(aItem->GetIndex(), false);
    } else if (aSlot == eEQUIPMENT_SLOT_TYPE::LEFT_HAND) {
        DoChangeLeftHand(aItem->GetIndex(), false);
    } else {
        DoChangeArmor(aItem->GetIndex(), aSlot, false, false);
    }
}

void NpcPlayer::AllReleaseHandEquipment()
{
    // The items stay in their slots and are only marked as not worn, which is why EquipItemIndex
    // asks IsEquip before it looks for a bow.
    Equipment(eEQUIPMENT_SLOT_TYPE::LEFT_HAND)->SetEquip(false);
    Equipment(eEQUIPMENT_SLOT_TYPE::RIGHT_HAND)->SetEquip(false);
    DoChangeRightHand(-1, false);
    DoChangeLeftHand(-1, false);
}

void NpcPlayer::DoChangeRightHand(int aItemIndex, bool /*aDoReSetAnimation*/)
{
    ShowInHand(m_RightHandWeaponContoller, aItemIndex, true);
}

void NpcPlayer::DoChangeLeftHand(int aItemIndex, bool /*aDoReSetAnimation*/)
{
    ShowInHand(m_LeftHandWeaponContoller, aItemIndex, true);
}

} // namespace tumble
