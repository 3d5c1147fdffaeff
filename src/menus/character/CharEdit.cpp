/*
 * Lets the player try other looks on a preview, then keeps or drops them. The inherited buttons
 * write each try into the current save slot, and OnReflesh draws the preview from that slot.
 * Confirm passes the tried looks on to the live player, and OnExit copies the player's looks back
 * over the slot, so both agree whichever way the screen is left. Closing is only a wish held in
 * m_bClosing, which OnUpdate carries out.
 */
#include "menus/character/CharEdit.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "data/ConstStringsManager.h"
#include "menus/MenuParts.h"
#include "menus/character/PreviewPerson.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "world/rules/NewCharacter.h"
#include "world/rules/Prompts.h"

namespace tumble {

void CharEdit::Describe(TypeBuilder<CharEdit>& aType)
{
    aType.Base<LooksScreen>()
        .Field("m_NameText", &CharEdit::m_NameText)
        .Field("m_nPreviewEquipments", &CharEdit::m_nPreviewEquipments)
        .Method("AllClearBody", &CharEdit::AllClearBody)
        .Method("OpenConfirmPopup", &CharEdit::OpenConfirmPopup)
        .Method("Confirm", &CharEdit::Confirm)
        .Method("ConfirmCancel", &CharEdit::ConfirmCancel)
        .Method("Close", &CharEdit::Close);
}

void CharEdit::OnFadeInStart()
{
    UIBase::OnFadeInStart();
    m_bClosing = false;
    FindPreview();
    if (m_CharCreateModel) {
        m_CharCreateModel->Dress(m_nPreviewEquipments, true);
    }
    SetGenderText();
    // The slot's looks are put on after the frame, when the preview found and dressed above is
    // ready for them.
    CommonGameEngine::Instance().CallAfterFrame([lScreen = Ref(this)] { lScreen->OnReflesh(); });
}

void CharEdit::OnReflesh()
{
    UIBase::OnReflesh();
    ShowSlotLooks();
    if (const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase()) {
        if (m_NameText) {
            ShowName(*m_NameText, lPlayer->GetName(), [](std::string_view aName) { return Labelled("Name", aName); });
        }
    }
}

void CharEdit::AllClearBody()
{
    m_bBodyCleard = !m_bBodyCleard;
    if (m_bBodyCleard && m_CharCreateModel) {
        m_CharCreateModel->Strip(true);
    }
}

void CharEdit::OpenConfirmPopup()
{
    AskPlayer(ConstString("ApearanceYesOrNo"), [lScreen = Ref(this)] { lScreen->Confirm(); });
}

void CharEdit::Confirm()
{
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    // A second confirmation can arrive while the screen still waits to close. The flag turns it
    // away, so one visit does not use up two items.
    if (lPlayer && !m_bClosing) {
        // The looks come first: using up the last item saves the player over the slot.
        lPlayer->AppearanceRefresh();
        lPlayer->UsingItemFromIndex(GlobalStatic::ITEM_INDEX_APPEARANCE_CHANGE, 1);
        PlayerDataManager::Instance().SavePlayData();
    }
    Close();
}

void CharEdit::ConfirmCancel()
{
    UiObjectUtility::Instance().OpenOkPopup(
        ConstString("ItemCancel"), ConstString("Ok"), [lScreen = Ref(this)] { lScreen->Close(); }, false, {}, true);
}

void CharEdit::Close()
{
    m_bClosing = true;
}

void CharEdit::OnUpdate()
{
    // Tried again in each update, because the popup whose answer set the flag may still lie on
    // top. OnFadeInStart clears the flag for the next opening.
    if (m_bClosing) {
        CloseWhenOnTop(*this);
    }
}

// Whatever was tried on and not confirmed is forgotten.
void CharEdit::OnExit()
{
    UIBase::OnExit();
    if (const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase()) {
        PlayerDataManager& lSave = PlayerDataManager::Instance();
        // With hair style 3 on the player and 5 tried on, the slot holds 5 until this line puts 3
        // back. After Confirm the player already wears 5, so the same line changes nothing.
        lSave.SetHairStyle(lPlayer->GetHairStyle());
        lSave.SetBreadStyle(lPlayer->GetBreadStyle());
        lSave.SetHairColor(lPlayer->GetHairColor());
        lSave.SetSkinColor(lPlayer->GetSkinColor());
        lSave.SetGender(int(lPlayer->GetGender()));
    }
}

bool CharEdit::OnRightHandButton()
{
    Close();
    return true;
}

bool CharEdit::OnEnterButton()
{
    Confirm();
    return true;
}

} // namespace tumble
