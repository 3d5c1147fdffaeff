#pragma once

#include "core/UIAutoLinkBase.h"
#include "world/events/GameEvent.h"

namespace tumble {

class UiInputField;
class UiText;

// Asks for a line of text, and posts an event with its words: a new name, or a console command.
class InputTextControlBase : public UIAutoLinkBase {
public:
    static void Describe(TypeBuilder<InputTextControlBase>& aType);

    // Also chooses the caption.
    void SetReserveEvent(eEVENT aEvent);
    void CommandExcute();
    void OnClose();

    void OnFadeInStart() override;
    void OnEnter() override;
    void OnExit() override;
    bool OnEnterButton() override;
    bool OnBackButton() override;

    Ref<UiText> mInputText;
    Ref<UiInputField> mInputField;
    Ref<UiText> mCaptionText;

private:
    eEVENT mReserveEvent = eEVENT::NONE;
};

} // namespace tumble
