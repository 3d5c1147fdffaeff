/*
 * Turns the selection of an ore button into the grid's ore, and lights the button whose ore the
 * grid holds. Both halves reach the smith's screen through mCurrentEnchantSystemBase and do
 * nothing while that is null.
 */
#include "menus/items/EnchantMenuSelectAbleController.h"

#include "core/CommonGameEngine.h"
#include "data/ConstStringsManager.h"
#include "menus/MenuParts.h"
#include "menus/items/EnchantBottomPanel.h"
#include "menus/items/EnchantSystemBase.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/controls/UiControl.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

void EnchantMenuSelectAbleController::Describe(TypeBuilder<EnchantMenuSelectAbleController>& aType)
{
    aType.Field("m_CurrentEnchantMode", &EnchantMenuSelectAbleController::m_CurrentEnchantMode)
        .Method("OnSelect", &EnchantMenuSelectAbleController::OnSelect);
}

void EnchantMenuSelectAbleController::OnSelect()
{
    const Ref<EnchantSystemBase> lSmith = UiObjectUtility::Instance().mCurrentEnchantSystemBase;
    if (!lSmith) {
        return;
    }
    // Reaching a button by any route records that the focus is on the ores. The next right-hand
    // key then leads back to the items instead of selecting the ores again.
    CommonGameEngine::Instance().mBlackSmithUIState = BLACK_SMITH_UI_KEY_STATE::ORES;
    lSmith->m_SelectedStone = GetComponent<UiControl>();
    // The ore is stored before the item info is redone, so that the info is worked out for the new
    // ore.
    lSmith->m_MainInventory->m_eEnchantMode = m_CurrentEnchantMode;
    lSmith->m_MainInventory->SetSelectedItemInfo();
    // The text key is the enumerator's name with a suffix, as in UPGRADE_Desc, so each ore needs a
    // string under such a key.
    ShowText(lSmith->m_EnchantBottomPanel->m_CaptionText,
             ConstString(Format("{0}_Desc", EnumName(m_CurrentEnchantMode))));
}

// The grid keeps its ore from one visit to the next, so it is the grid that says which is chosen.
void EnchantMenuSelectAbleController::OnFrame()
{
    if (const Ref<EnchantSystemBase> lSmith = UiObjectUtility::Instance().mCurrentEnchantSystemBase) {
        Highlight(GetEntity(), lSmith->m_MainInventory->m_eEnchantMode == m_CurrentEnchantMode);
    }
}

} // namespace tumble
