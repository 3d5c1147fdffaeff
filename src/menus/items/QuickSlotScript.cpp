#include "menus/items/QuickSlotScript.h"

#include "data/items/ItemBase.h"
#include "platform/base/Strings.h"

namespace tumble {

void QuickSlotScript::SetQuickItem(std::shared_ptr<ItemBase> aItem)
{
    m_QuickItem = std::move(aItem);
    ShowSmallText(ShowItem(*m_QuickItem) ? ToText(m_QuickItem->m_nValue) : "");
}

} // namespace tumble
