/*
 * Fills one reusable message box and turns a button or key into an answer. OnFadeInStart looks up
 * the pieces, and an Open call then goes through Fill, which wipes what the last use left, before
 * it places the buttons and stores its callbacks. An answer posts its event first, then plays a
 * sound, closes the popup and runs the callback. OnExit comes last and tells m_OnGone whether the
 * popup had begun to fade out.
 */
#include "ui/dialogs/CommonPopup.h"

#include "core/ObjectSearch.h"
#include "core/audio/FxManager.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiControl.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventUtility.h"

namespace tumble {

namespace {

constexpr float kButtonY = 20;
constexpr float kButtonSpread = 130;

// A button that was not found is skipped, so a panel may lack one. The caption is looked for on
// the button's first child.
void ShowButton(const Ref<Entity>& aButton, float aX, std::string_view aCaption)
{
    if (!aButton) {
        return;
    }
    aButton->SetActive(true);
    if (const Ref<UiRect> lRect = aButton->GetComponent<UiRect>()) {
        lRect->SetAnchoredPosition({aX, kButtonY});
    }
    if (const Ref<UiText> lText = GetPart<UiText>(aButton->GetChild(0))) {
        lText->SetText(aCaption);
    }
}

// By value, since the callback may fill this popup anew.
void CloseAndCall(eFX_SOUND_CLIP aSound, VoidType aCallback) // NOLINT(performance-unnecessary-value-param)
{
    FxManager::Instance().FxPlay(aSound);
    // Closing comes before the callback: a screen that the callback opens would otherwise be the
    // last one, and be closed in place of this popup.
    UiObjectUtility::Instance().CloseLastUI();
    if (aCallback) {
        aCallback();
    }
}

} // namespace

void CommonPopup::Describe(TypeBuilder<CommonPopup>& aType)
{
    aType.Base<UIBase>()
        .Method("SetResultOK", &CommonPopup::SetResultOK)
        .Method("SetResultCancel", &CommonPopup::SetResultCancel);
}

void CommonPopup::OnFadeInStart()
{
    UIBase::OnFadeInStart();
    m_OkButton = GetEntity().FindChild("CommonPopupPanel/Button_OK");
    m_CancelButton = GetEntity().FindChild("CommonPopupPanel/Button_CANCEL");
    m_Description = GetEntity().FindChild("CommonPopupPanel/Description");
    m_InputField = GetEntity().FindChild("CommonPopupPanel/InputField");
    // The back key closes the popup without setting a result, so the result has to start as CANCEL
    // for GetOkOrCancel to read as a refusal.
    m_eOkOrCancelResult = eOK_OR_CANCEL::CANCEL;
}

void CommonPopup::OnEnter()
{
    UIBase::OnEnter();
    if (IsAskingForText()) {
        Ui::Select(m_InputField->GetComponent<UiControl>());
    }
}

// Only an answer fades a popup out; a scene change puts it away at once.
void CommonPopup::OnFadeOutStart()
{
    UIBase::OnFadeOutStart();
    m_bAnswered = true;
}

void CommonPopup::OnExit()
{
    UIBase::OnExit();
    // The member is emptied before the call, so the callback runs once, and one that it sets anew
    // on this popup is not wiped afterwards.
    if (const auto lOnGone = std::exchange(m_OnGone, nullptr)) {
        lOnGone(m_bAnswered);
    }
}

// Drops the callbacks and the answered flag of the last use, so callers store their own callbacks,
// and call SetOnGone, only after this has run.
void CommonPopup::Fill(ePOPUP_TYPE aType, std::string_view aDesc, bool aInputField, eEVENT aEvent,
                       EventStrings aStrings)
{
    m_ePopupType = aType;
    m_eReserveEvent = aEvent;
    m_strArrayEventString = std::move(aStrings);
    m_OkMethod = nullptr;
    m_NoMethod = nullptr;
    m_OnGone = nullptr;
    m_bAnswered = false;
    // The field is shown or hidden before the text is fitted, because FitAround asks
    // IsAskingForText whether to leave room for it.
    if (m_InputField) {
        m_InputField->SetActive(aInputField);
    }
    if (m_CancelButton) {
        m_CancelButton->SetActive(aType == ePOPUP_TYPE::YES_OR_NO);
    }
    if (const Ref<UiText> lText = GetPart<UiText>(m_Description)) {
        lText->SetText(aDesc);
        FitAround(*lText);
    }
}

// The description hangs from the panel's top and the rest stands on its bottom, so only two heights change.
void CommonPopup::FitAround(const UiText& aDescription) const
{
    constexpr float kLeastTextHeight = 70;
    constexpr float kRoomAroundText = 136;
    constexpr float kRoomForField = 68;
    const Ref<UiRect> lTextRect = aDescription.GetComponent<UiRect>();
    const Ref<UiRect> lPanelRect = m_Description->GetParent()->GetComponent<UiRect>();
    if (lTextRect && lPanelRect) {
        // A text 90.2 high is rounded up to 91, which makes the panel 91 + 136 = 227 high, or 295
        // with the field. A text 30 high counts as 70, for a panel of 206 or 274.
        const float lHeight = std::max(kLeastTextHeight, std::ceil(aDescription.GetPreferredHeight()));
        lTextRect->SetHeight(lHeight);
        lPanelRect->SetHeight(lHeight + kRoomAroundText + (IsAskingForText() ? kRoomForField : 0));
    }
}

void CommonPopup::OpenYesOrNoPopup(std::string_view aDesc, std::string_view aOKText, std::string_view aCacelText,
                                   eEVENT aEvent, bool aInputField, EventStrings aArrayEventString, VoidType aOkMethod,
                                   VoidType aNoMethod)
{
    Fill(ePOPUP_TYPE::YES_OR_NO, aDesc, aInputField, aEvent, std::move(aArrayEventString));
    // The two buttons stand at -130 and 130, evenly about the middle, where a lone OK button
    // stands at 0.
    ShowButton(m_OkButton, -kButtonSpread, aOKText);
    ShowButton(m_CancelButton, kButtonSpread, aCacelText);
    m_OkMethod = std::move(aOkMethod);
    m_NoMethod = std::move(aNoMethod);
}

void CommonPopup::OpenOkPopup(std::string_view aDesc, std::string_view aOKText, VoidType aOkMethod, bool aInputField,
                              EventStrings aArrayEventString)
{
    // Passing an eEVENT picks the other overload, which does the filling. The callback is stored
    // after it, since Fill would clear it.
    OpenOkPopup(aDesc, aOKText, eEVENT::NONE, aInputField, std::move(aArrayEventString));
    m_OkMethod = std::move(aOkMethod);
}

void CommonPopup::OpenOkPopup(std::string_view aDesc, std::string_view aOKText, eEVENT aEvent, bool aInputField,
                              EventStrings aArrayEventString)
{
    Fill(ePOPUP_TYPE::OK, aDesc, aInputField, aEvent, std::move(aArrayEventString));
    ShowButton(m_OkButton, 0, aOKText);
}

void CommonPopup::SetResultOK()
{
    // The event goes out whether or not there is a callback; with OpenOkPopup's callback form it
    // is NONE.
    EventUtility::Instance().DoEvent(m_eReserveEvent, m_strArrayEventString);
    m_eOkOrCancelResult = eOK_OR_CANCEL::OK;
    const bool lWasQuestion = m_ePopupType == ePOPUP_TYPE::YES_OR_NO;
    CloseAndCall(lWasQuestion ? eFX_SOUND_CLIP::UI_BUTTON_CONFIRM : eFX_SOUND_CLIP::UI_BUTTON_OK, m_OkMethod);
}

void CommonPopup::SetResultCancel()
{
    // A refusal passes NONE in place of the reserved event, so only OK posts what the caller
    // reserved.
    EventUtility::Instance().DoEvent(eEVENT::NONE, m_strArrayEventString);
    m_eOkOrCancelResult = eOK_OR_CANCEL::CANCEL;
    CloseAndCall(eFX_SOUND_CLIP::UI_BUTTON_CONFIRM_REJECT, m_NoMethod);
}

bool CommonPopup::OnEnterButton()
{
    SetResultOK();
    return true;
}

bool CommonPopup::OnBackButton()
{
    // Neither an event nor m_NoMethod follows from the back key. A caller that must hear of this
    // way out needs SetOnGone.
    UiObjectUtility::Instance().CloseLastUI();
    return true;
}

bool CommonPopup::OnLeftHandButton()
{
    // While the text field shows, the key answers nothing, but it is still reported as handled.
    if (!IsAskingForText()) {
        SetResultOK();
    }
    return true;
}

bool CommonPopup::OnRightHandButton()
{
    // On a popup with one button this closes it too; m_NoMethod is then empty, so no callback
    // runs.
    if (!IsAskingForText()) {
        SetResultCancel();
    }
    return true;
}

} // namespace tumble
