/*
 * Draws the quick item in its cell, or a faint mark when there is nothing to show.
 */
#include "menus/items/QuickSlotScript.h"

#include "data/items/ItemBase.h"
#include "menus/MenuParts.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void QuickSlotScript::Describe(TypeBuilder<QuickSlotScript>& aType)
{
    aType.Base<SlotScript>().Field("m_EmptyMark", &QuickSlotScript::m_EmptyMark);
}

void QuickSlotScript::SetQuickItem(std::shared_ptr<ItemBase> aItem)
{
    m_QuickItem = std::move(aItem);
    // An item object is needed even for an empty cell; ShowItem then returns false and the mark
    // appears.
    const bool lShown = ShowItem(*m_QuickItem);
    ShowSmallText(lShown ? ToText(m_QuickItem->m_nValue) : "");
    SetShown(m_EmptyMark, !lShown);
}

} // namespace tumble
