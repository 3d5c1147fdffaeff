/*
 * Copies an item's values into the snapshot, either from an inventory row or from the item table.
 * Both ways end in Fill, so a new item replaces all the item values of the old one, while the name
 * is left to SetName.
 */
#include "combat/equipment/EquipBase.h"

#include "actors/character/CharacterObject.h"
#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "data/items/ItemDataList.h"
#include "platform/base/Strings.h"

namespace tumble {

EquipBase::EquipBase() : m_eEnchantType(eENCHANT_TYPE::NONE) {}

void EquipBase::SetEquipInfo(int aSlotNumber, const CharacterObject& aCharacterObject)
{
    if (aSlotNumber == -1) {
        Fill(ItemBase(), -1);
        return;
    }
    const std::shared_ptr<ItemBase> lItem = aCharacterObject.GetInventoryRow(aSlotNumber);
    // The snapshot is left untouched here, so the control goes on holding the earlier item.
    if (!lItem) {
        LogManager::PushString(Format("There is no row {0} to hold", aSlotNumber), eLogType::Error);
        return;
    }
    Fill(*lItem, lItem->m_nIndex);
}

void EquipBase::SetEquipInfoUseItemIndex(int aItemIndex)
{
    Fill(*ItemDataList::Instance().IndexToItem(aItemIndex), aItemIndex);
}

void EquipBase::Fill(const ItemBase& aItem, int aItemIndex)
{
    m_nEquipItemIndex = aItemIndex;
    m_eWeaponType = aItem.m_eWeaponType;
    // The four power setters raise a negative value to 0, so -5 in the data is stored as 0.
    SetHorizontalPower(aItem.m_nData1);
    SetVerticalPower(aItem.m_nData2);
    SetBackSpin(aItem.m_nData3);
    SetBouncePower(aItem.m_nData4);
    SetParamGrade(aItem.m_eParamGrade);
    SetKnockBackPower(aItem.m_fWeight);
    m_eEnchantType = aItem.m_eEnchantType;
    m_nUpgradeLevel = aItem.m_nUpgradeLevel;
}

std::shared_ptr<ItemBase> EquipBase::GetItemWithOutInventory() const
{
    return ItemDataList::Instance().IndexToItem(m_nEquipItemIndex);
}

// Takes the item's weight, not a power; the conversion happens once, when the item is equipped.
void EquipBase::SetKnockBackPower(float aWeight)
{
    m_fKnockBackPower = CommonGameEngine::GetKnockBackWeight(aWeight);
}

float EquipBase::GetKnockBackPower() const
{
    // The graphics scale is applied on reading, so m_fKnockBackPower itself stays unscaled.
    return m_fKnockBackPower * GlobalStatic::DEFAULT_GAME_GRAPHICS_SCALE.x;
}

bool IsShieldType(eWEAPON_TYPE aType)
{
    return aType == eWEAPON_TYPE::SMALL_SHIELD || aType == eWEAPON_TYPE::SHIELD || aType == eWEAPON_TYPE::GREAT_SHIELD;
}

bool IsBowType(eWEAPON_TYPE aType)
{
    return aType == eWEAPON_TYPE::BOW || aType == eWEAPON_TYPE::GREAT_BOW;
}

bool IsCasterType(eWEAPON_TYPE aType)
{
    return aType == eWEAPON_TYPE::SPELLS_CASTER || aType == eWEAPON_TYPE::MIRACLE_CURSE_CASTER;
}

std::string EquipmentImagePath(std::string_view aFourDigitIndex)
{
    // The index appears twice, as folder and as file: 0012 gives
    // Game/Objects/Equipment/Images/e0012/e0012.
    return Format("Game/Objects/Equipment/Images/e{0}/e{0}", aFourDigitIndex);
}

} // namespace tumble
