/*
 * Runs the smith's screen, where the focus moves between the item grid and the ore buttons. The
 * side in use is kept in the engine's mBlackSmithUIState, and SwapEnchantMenu selects the control
 * remembered for that side. OnFadeInStart finds the grid and must come before InitInventory, which
 * fills it and sets both remembered controls.
 */
#include "menus/items/EnchantSystemBase.h"

#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "menus/items/EnchantBottomPanel.h"
#include "menus/items/Inventory.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiControl.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

void EnchantSystemBase::Describe(TypeBuilder<EnchantSystemBase>& aType)
{
    aType.Base<CharStatusBase>()
        .Field("m_DefaultEnchantButton", &EnchantSystemBase::m_DefaultEnchantButton)
        .Field("m_EnchantBottomPanel", &EnchantSystemBase::m_EnchantBottomPanel)
        .Field("m_Title", &EnchantSystemBase::m_Title);
}

void EnchantSystemBase::OnFadeInStart()
{
    // The base version is not called, so this start only hosts the grid and leaves filling it to
    // InitInventory.
    HostInventory(GlobalStatic::UI_MY_ENCHANT_PANEL);
    m_EnchantBottomPanel->SetUpUI();
}

void EnchantSystemBase::InitInventory(Ref<CharacterObject> aCharacterObject)
{
    // The base call builds the cells, so mSlotList can be read only after it. With no items there
    // is no first cell and m_SelectedSlot is null.
    CharStatusBase::InitInventory(aCharacterObject);
    m_SelectedStone = m_DefaultEnchantButton;
    m_SelectedSlot = m_MainInventory->mSlotList.empty() ? nullptr : GetPart<UiControl>(m_MainInventory->mSlotList[0]);
    if (m_SelectedSlot) {
        Ui::Select(m_SelectedSlot);
    }
}

void EnchantSystemBase::OnClose()
{
    // The ore buttons look the screen up here each frame, so the pointer is cleared before the
    // screen closes. OnExit clears it again for an end that does not pass through OnClose.
    UiObjectUtility::Instance().mCurrentEnchantSystemBase = nullptr;
    CharStatusBase::OnClose();
}

void EnchantSystemBase::OnExit()
{
    CharStatusBase::OnExit();
    UiObjectUtility::Instance().mCurrentEnchantSystemBase = nullptr;
}

bool EnchantSystemBase::OnRightHandButton()
{
    using enum BLACK_SMITH_UI_KEY_STATE;
    // INVENTORY leads to ORES, and any other state leads back to INVENTORY.
    SetEnchantMenu(CommonGameEngine::Instance().mBlackSmithUIState == INVENTORY ? ORES : INVENTORY);
    return true;
}

void EnchantSystemBase::SetEnchantMenu(BLACK_SMITH_UI_KEY_STATE aState)
{
    CommonGameEngine::Instance().mBlackSmithUIState = aState;
    SwapEnchantMenu();
}

void EnchantSystemBase::SwapEnchantMenu()
{
    const bool lOres = CommonGameEngine::Instance().mBlackSmithUIState == BLACK_SMITH_UI_KEY_STATE::ORES;
    const Ref<UiControl> lControl = lOres ? m_SelectedStone : m_SelectedSlot;
    // A side without a control, such as an empty grid, leaves the focus where it is, and a control
    // that already has it is not selected again.
    if (lControl && lControl != Ui::GetSelected()) {
        Ui::Select(lControl);
    }
}

} // namespace tumble
