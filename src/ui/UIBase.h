#pragma once

#include "core/Callbacks.h"
#include "platform/objects/Component.h"

namespace tumble {

class UiControl;
class UiGroup;

// The base of every screen and popup. The UIManager fades it in, keeps it on its stack, fades it out and keeps it
// for the next time, so a screen sets up what it shows in OnFadeInStart or OnEnter, not at its creation.
class UIBase : public Component {
public:
    static constexpr int kFadeOut = 0;
    static constexpr int kFadeIn = 1;

    static void Describe(TypeBuilder<UIBase>& aType);

    // Added when the template has none. Its alpha is exactly 1 while the screen takes keys and can be closed.
    UiGroup& CGroup();
    bool IsFullyShown();
    void CancelFadeIn() { m_nFadeDir = kFadeOut; }
    // The fade, in real time. It is started on the manager, since it outlasts the screen's time on the stack.
    Routine UpdateAlpha(int aFadeDir, VoidTypeParams aOnEndCallback, CallbackParams aParams);
    // Closes the top screen, whichever that is.
    void Pop(bool aDestory);

    // Collects the screen's controls and selects the default one.
    void SetSelectable();
    Ref<UiControl> GetDefaultSelectable() const;
    const std::vector<Ref<UiControl>>& GetSelectables() const { return m_Selectable; }
    void OnSelect() {}
    // Clicks the selected control, when it is a button of this screen.
    void InvokeSelectObject() const;

    // A popup makes the screens below it deaf while it is open.
    virtual bool IsPopup() const { return false; }
    virtual bool IsInGameUIBase() const { return false; }
    virtual bool IsGaugeRun() const { return false; }

    // In the order in which they come. The four fade hooks switch the UI's input off and on again.
    virtual void OnFadeInStart();
    virtual void OnEnter();
    virtual void OnPushEndEnter() {}
    virtual void OnFadeInEnd();
    virtual void OnUpdate() {}
    virtual void OnFadeOutStart();
    virtual void OnExit() {}
    virtual void OnFadeOutEnd();

    // Another screen has left the stack.
    virtual void OnPopCallback() {}
    // What the screen shows has changed.
    virtual void OnReflesh() {}
    virtual void OnSubInvoke() {}
    virtual void OnLocalizeRefesh() {}
    virtual void Initalize(const CallbackParams& /*aParams*/) {}

    // Each answers whether the screen handled the key. A back key that is not handled closes the screen.
    virtual bool OnBackButton() { return false; }
    virtual bool OnLeftHandButton() { return false; }
    virtual bool OnRightHandButton() { return false; }
    virtual bool OnEnterButton() { return false; }
    // Follows the hook of the particular direction.
    virtual bool OnDirButton() { return false; }
    virtual bool OnDirLeftButton() { return false; }
    virtual bool OnDirRightButton() { return false; }
    virtual bool OnDirUpButton() { return false; }
    virtual bool OnDirDownButton() { return false; }
    virtual bool OnBackButtonRelease() { return false; }
    virtual bool OnLeftHandButtonRelease() { return false; }
    virtual bool OnRightHandButtonRelease() { return false; }
    virtual bool OnEnterButtonRelease() { return false; }
    virtual bool OnDirButtonRelease() { return false; }
    virtual bool OnDirLeftButtonRelease() { return false; }
    virtual bool OnDirRightButtonRelease() { return false; }
    virtual bool OnDirUpButtonRelease() { return false; }
    virtual bool OnDirDownButtonRelease() { return false; }

    Ref<UiControl> m_DefaultSelectable;
    // What was selected here when another screen opened over this one.
    Ref<UiControl> m_LastSelectable;

protected:
    // Clears one of the launcher's references, unless a newer screen has taken this one's place in it.
    template <class T>
    void Forget(Ref<T>& aReference) const
    {
        if (aReference == this) {
            aReference = nullptr;
        }
    }

private:
    std::vector<Ref<UiControl>> m_Selectable;
    Ref<UiGroup> m_canvasGroup;
    // Of the fade begun last.
    int m_nFadeDir = kFadeOut;
};

} // namespace tumble
