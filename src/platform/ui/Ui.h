#pragma once

#include "platform/objects/World.h"

namespace tumble {

class UiCanvas;
class UiControl;
class UiInputField;
struct InputEvent;

// The UI as a whole: its canvases, the selected control, and the delivery of fingers and keys to controls.
class Ui : public System {
public:
    Ui();
    ~Ui() override;

    // Whether a UiDispatcher is running.
    static bool IsListening();

    // Absent while the selected control is switched off.
    static Ref<UiControl> GetSelected();
    // An absent control clears the selection.
    static void Select(Ref<UiControl> aControl);
    // Clicks the selected control, when it is a button.
    static void ClickSelected();
    // The selected control, when it lies in the front screen.
    static Ref<UiControl> GetFocused();
    // False from a touch until the next key.
    static bool IsFocusShown();
    // The field that typing goes into.
    static Ref<UiInputField> GetEditedField();

    // The running ones, back to front.
    static std::vector<UiCanvas*> GetCanvases();
    // The screen that the keyboard works in: the front-most child of a canvas that has a blocking group.
    static Ref<Entity> GetFrontScreen();

    void RunPhase(Phase aPhase) override;

private:
    friend class UiCanvas;
    friend class UiDispatcher;
    struct State;

    static void AddCanvas(UiCanvas& aCanvas);
    static void RemoveCanvas(UiCanvas& aCanvas);
    static void CountDispatcher(int aChange);
    static State& GetState() { return *World::Use<Ui>().m_State; }

    void Handle(const InputEvent& aEvent);
    void FollowEditedField();

    std::unique_ptr<State> m_State;
};

} // namespace tumble
