/*
 * Holds the rules of an item: how a template becomes somebody's own copy, how its counts change,
 * and what its type lets it do. Most answers come from the item type, while casting and hit delay
 * depend on the weapon type alone.
 */
#include "data/items/ItemBase.h"

#include "core/GlobalStatic.h"
#include "core/Saturating.h"
#include "data/DefaultIcon.h"

namespace tumble {

std::shared_ptr<ItemBase> ItemBase::CreateItem() const
{
    // Every field is copied first, so stack size, upgrades and the equipped flag carry over from
    // the source. Only the slot, the durability and the icon are set anew.
    auto lCopy = std::make_shared<ItemBase>(*this);
    lCopy->m_nSlotNumber = -1;
    // Durability follows from weight, with the fraction cut off: a weight of 2.5 gives 25, and
    // 0.25 gives 2.
    lCopy->m_nDurable = TruncateToInt(m_fWeight * 10);
    lCopy->m_ItemIcon = GlobalStatic::ItemIndexToIconSprite(m_nIndex, m_eItemType);
    return lCopy;
}

AssetRef<Sprite> ItemBase::GetItemIcon() const
{
    return OrDefaultIcon(m_ItemIcon);
}

void ItemBase::SetAddValue(int aAddValue)
{
    // Taking 5 from a stack of 3 leaves 0, not -2.
    m_nValue = std::max(SaturatingAdd(m_nValue, aAddValue), 0);
}

void ItemBase::AddUpgradeLevel(int aAddLevel)
{
    m_nUpgradeLevel = std::max(SaturatingAdd(m_nUpgradeLevel, aAddLevel), 0);
}

bool ItemBase::IsArmor() const
{
    using enum eITEM_TYPE;
    return m_eItemType == HEAD_ARMOR || m_eItemType == UPPER_BODY_ARMOR || m_eItemType == LOWER_BODY_ARMOR ||
           m_eItemType == GUNTLET_ARMOR || m_eItemType == BOOTS_ARMOR;
}

bool ItemBase::IsCaster() const
{
    return m_eWeaponType == eWEAPON_TYPE::SPELLS_CASTER || m_eWeaponType == eWEAPON_TYPE::MIRACLE_CURSE_CASTER;
}

bool ItemBase::IsStackable() const
{
    return m_eItemType == eITEM_TYPE::ONCE_USING || m_eItemType == eITEM_TYPE::MATERIAL;
}

bool ItemBase::HasQuickUse() const
{
    return m_eItemType == eITEM_TYPE::ONCE_USING && m_nIndex != GlobalStatic::ITEM_INDEX_ARROW &&
           m_nIndex != GlobalStatic::ITEM_INDEX_APPEARANCE_CHANGE && m_nIndex != GlobalStatic::ITEM_INDEX_PERPECT_LINE;
}

bool ItemBase::FitsSlot(eEQUIPMENT_SLOT_TYPE aSlot) const
{
    // One item type serves both hands. The other slots are matched by member name, so a slot and
    // its item type must keep the same spelling in both enums.
    if (aSlot == eEQUIPMENT_SLOT_TYPE::LEFT_HAND || aSlot == eEQUIPMENT_SLOT_TYPE::RIGHT_HAND) {
        return m_eItemType == eITEM_TYPE::HAND;
    }
    return EnumName(m_eItemType) == EnumName(aSlot);
}

float ItemBase::GetHitDelay() const
{
    switch (m_eWeaponType) {
        using enum eWEAPON_TYPE;
    case DAGGER:
    case SWORD:
    case SPEAR:
    case SMALL_SHIELD:
        return 0.1F;
    case LONG_SPEAR:
    case SHIELD:
    case HAMMER:
    case AXE:
        return 0.15F;
    case GREAT_SWORD:
    case GREAT_SHIELD:
    case GREAT_HAMMER:
    case GREAT_AXE:
    case POLE_ARM:
        return 0.2F;
    case ULTRA_GREAT_SWORD:
        return 0.25F;
    // Bows, casters and items that are no weapon end here and cause no delay.
    default:
        return 0;
    }
}

} // namespace tumble
