/*
 * Takes a typed line and posts it with the event that SetReserveEvent chose beforehand. That event
 * decides the caption, whether the text is checked, and whether it is sent whole or in words.
 * CommandExcute posts and then closes, while OnClose alone leaves without posting. OnExit puts the
 * event back to NONE, so it has to be chosen again for each use.
 */
#include "ui/dialogs/InputTextControlBase.h"

#include "core/audio/FxManager.h"
#include "data/ConstStringsManager.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiInputField.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventUtility.h"
#include "world/rules/NewCharacter.h"

namespace tumble {

void InputTextControlBase::Describe(TypeBuilder<InputTextControlBase>& aType)
{
    aType.Base<UIAutoLinkBase>()
        .Field("mInputText", &InputTextControlBase::mInputText)
        .Field("mInputField", &InputTextControlBase::mInputField)
        .Field("mCaptionText", &InputTextControlBase::mCaptionText)
        .Method("CommandExcute", &InputTextControlBase::CommandExcute)
        .Method("OnClose", &InputTextControlBase::OnClose);
}

// The caption has to be linked by now, and for EDIT_NAME the input field too. An event other than
// these three is stored but leaves the caption as it was.
void InputTextControlBase::SetReserveEvent(eEVENT aEvent)
{
    mReserveEvent = aEvent;
    if (aEvent == eEVENT::EDIT_NAME) {
        mCaptionText->SetText(ConstString("InputYourName"));
        FitNameField(*mInputField);
    } else if (aEvent == eEVENT::DO_CHEAT) {
        mCaptionText->SetText("INPOUT THE CHEAT CODE");
    } else if (aEvent == eEVENT::NONE) {
        mCaptionText->SetText("");
    }
}

void InputTextControlBase::CommandExcute()
{
    // A name is one word however many blanks it holds, as the game's own names have one.
    const std::string lText = mInputText->GetText();
    // Only names are checked. The early return keeps the reserved event, so the next Enter tries
    // again with the mended text.
    if (mReserveEvent == eEVENT::EDIT_NAME && !IsDrawnWhole(lText)) {
        // The dialog stays, so that the name can be mended where it was typed.
        mCaptionText->SetText(ConstString("NameLettersUndrawn"));
        return;
    }
    // As a name, "Ann Lee" is sent as one string; for another event, "give 5" is sent as "give"
    // and "5".
    EventUtility::Instance().DoEvent(mReserveEvent,
                                     mReserveEvent == eEVENT::EDIT_NAME ? EventStrings{lText} : Split(lText, " ,"));
    // Closing waits until the event is posted, because OnExit resets mReserveEvent.
    OnClose();
}

void InputTextControlBase::OnClose()
{
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::UI_BUTTON_OK);
    UiObjectUtility::Instance().CloseLastUI();
}

void InputTextControlBase::OnFadeInStart()
{
    UIBase::OnFadeInStart();
    // Makes this dialog reachable through UiObjectUtility while it is up; OnExit withdraws it.
    UiObjectUtility::Instance().mCurrentInputTextControl = this;
}

void InputTextControlBase::OnEnter()
{
    UIBase::OnEnter();
    Ui::Select(mInputField);
}

void InputTextControlBase::OnExit()
{
    UIBase::OnExit();
    Forget(UiObjectUtility::Instance().mCurrentInputTextControl);
    // Besides dropping the event, NONE blanks the caption, so neither an old prompt nor the
    // complaint about a name's letters is left for the next use.
    SetReserveEvent(eEVENT::NONE);
}

bool InputTextControlBase::OnEnterButton()
{
    CommandExcute();
    return true;
}

bool InputTextControlBase::OnBackButton()
{
    OnClose();
    return true;
}

} // namespace tumble
