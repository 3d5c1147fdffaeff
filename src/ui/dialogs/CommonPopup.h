#pragma once

#include "ui/UIBase.h"
#include "world/events/GameEvent.h"

#include <functional>

namespace tumble {

class UiText;

enum class ePOPUP_TYPE { OK, YES_OR_NO };
enum class eOK_OR_CANCEL { CANCEL = -1, OK };

// The game's one message box, with one button or two and perhaps a text field. It answers in two ways, of which
// a caller uses either or both: it posts an event, and it calls back once it has begun to close.
class CommonPopup : public UIBase {
public:
    static void Describe(TypeBuilder<CommonPopup>& aType);

    void OpenYesOrNoPopup(std::string_view aDesc, std::string_view aOKText, std::string_view aCacelText, eEVENT aEvent,
                          bool aInputField, EventStrings aArrayEventString, VoidType aOkMethod, VoidType aNoMethod);
    void OpenOkPopup(std::string_view aDesc, std::string_view aOKText, VoidType aOkMethod, bool aInputField,
                     EventStrings aArrayEventString);
    void OpenOkPopup(std::string_view aDesc, std::string_view aOKText, eEVENT aEvent, bool aInputField,
                     EventStrings aArrayEventString);

    void SetResultOK();
    void SetResultCancel();
    eOK_OR_CANCEL GetOkOrCancel() const { return m_eOkOrCancelResult; }
    // Called once, when the popup leaves: answered, by a button or the back key, or put away unanswered, as a scene
    // change puts every screen away. Each fill forgets it.
    void SetOnGone(std::function<void(bool aAnswered)> aOnGone) { m_OnGone = std::move(aOnGone); }

    void OnFadeInStart() override;
    void OnEnter() override;
    void OnFadeOutStart() override;
    void OnExit() override;
    bool OnEnterButton() override;
    bool OnBackButton() override;
    bool OnLeftHandButton() override;
    bool OnRightHandButton() override;

    Ref<Entity> m_InputField;

private:
    void Fill(ePOPUP_TYPE aType, std::string_view aDesc, bool aInputField, eEVENT aEvent, EventStrings aStrings);
    void FitAround(const UiText& aDescription) const;
    bool IsAskingForText() const { return m_InputField && m_InputField->IsActive(); }

    Ref<Entity> m_OkButton;
    Ref<Entity> m_CancelButton;
    Ref<Entity> m_Description;
    eEVENT m_eReserveEvent = eEVENT::NONE;
    EventStrings m_strArrayEventString;
    eOK_OR_CANCEL m_eOkOrCancelResult = eOK_OR_CANCEL::CANCEL;
    ePOPUP_TYPE m_ePopupType = ePOPUP_TYPE::OK;
    VoidType m_OkMethod;
    VoidType m_NoMethod;
    std::function<void(bool aAnswered)> m_OnGone;
    bool m_bAnswered = false;
};

} // namespace tumble
