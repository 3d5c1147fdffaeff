/*
 * Delivers input to the UI and holds the state that canvases, dispatchers and controls share.
 * Canvases and dispatchers sign on and off as they are switched, and the static functions reach
 * the one State through the world. In the pointer phase the events are handled in order, and only
 * then is it settled which field is being edited. GetEditedField narrows GetFocused, which narrows
 * GetSelected; each is worked out at the call, so an answer can change within a frame.
 */
#include "platform/ui/Ui.h"

#include "platform/input/Input.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiOverlay.h"
#include "platform/ui/controls/UiInputField.h"
#include "platform/ui/routing/FingerRouter.h"
#include "platform/ui/routing/KeyRouter.h"

namespace tumble {

struct Ui::State {
    // Plain pointers that own nothing; each canvas takes itself out when it is disabled.
    std::vector<UiCanvas*> canvases;
    // A count and not a flag, so that one dispatcher can stop while another still runs.
    int dispatchers = 0;
    Ref<UiControl> selected;
    // The field found at the end of the last pointer phase, kept to notice when it changes.
    Ref<UiInputField> edited;
    bool focusShown = true;
    FingerRouter fingers;
    UiOverlay overlay;
};

Ui::Ui() : m_State(std::make_unique<State>()) {}

// Stands here because State is complete only in this file, and the unique_ptr needs that to delete
// it.
Ui::~Ui() = default;

void Ui::AddCanvas(UiCanvas& aCanvas)
{
    GetState().canvases.push_back(&aCanvas);
    Stage::Get().SetOverlay(&GetState().overlay);
}

void Ui::RemoveCanvas(UiCanvas& aCanvas)
{
    std::erase(GetState().canvases, &aCanvas);
}

void Ui::CountDispatcher(int aChange)
{
    GetState().dispatchers += aChange;
}

bool Ui::IsListening()
{
    return GetState().dispatchers > 0;
}

Ref<UiControl> Ui::GetSelected()
{
    const Ref<UiControl>& lSelected = GetState().selected;
    // The stored selection is not cleared, so a control that is switched off and on again can
    // still be the selected one.
    return lSelected && lSelected->IsRunning() ? lSelected : nullptr;
}

void Ui::Select(Ref<UiControl> aControl)
{
    // The new control is stored before it is told, so what it does in response already finds it in
    // place. Selecting the same control again tells it nothing.
    if (std::exchange(GetState().selected, aControl) != aControl && aControl) {
        aControl->NotifySelected();
    }
}

void Ui::ClickSelected()
{
    if (const Ref<UiControl> lSelected = GetSelected()) {
        lSelected->Click();
    }
}

Ref<UiControl> Ui::GetFocused()
{
    const Ref<UiControl> lSelected = GetSelected();
    const Ref<Entity> lScreen = lSelected ? GetFrontScreen() : nullptr;
    // A control behind the front screen stays selected but has no focus, so typing does not reach
    // it.
    return lScreen && lSelected->GetEntity().IsWithin(*lScreen) ? lSelected : nullptr;
}

bool Ui::IsFocusShown()
{
    return GetState().focusShown;
}

Ref<UiInputField> Ui::GetEditedField()
{
    const Ref<UiInputField> lField = GetFocused().As<UiInputField>();
    return lField && IsListening() && lField->IsUsable() ? lField : nullptr;
}

std::vector<UiCanvas*> Ui::GetCanvases()
{
    // Sorts a copy, so callers can loop over it while canvases come and go. Among equal orders the
    // one enabled later is in front, as the sort is stable.
    std::vector<UiCanvas*> lCanvases = GetState().canvases;
    std::ranges::stable_sort(lCanvases, {}, &UiCanvas::GetOrder);
    return lCanvases;
}

Ref<Entity> Ui::GetFrontScreen()
{
    Ref<Entity> lFront;
    for (const UiCanvas* lCanvas : GetCanvases()) {
        for (Entity* lChild : lCanvas->GetEntity().GetChildren()) {
            if (const auto* lGroup = lChild->FindComponent<UiGroup>();
                lGroup && lGroup->Blocks() && lChild->IsActive()) {
                // The walk goes from back to front and the last match wins. Only direct children
                // of a canvas count as screens.
                lFront = lChild;
            }
        }
    }
    return lFront;
}

void Ui::RunPhase(Phase aPhase)
{
    if (aPhase != Phase::Pointer) {
        return;
    }
    m_State->fingers.DropUnusable();
    for (const InputEvent& lEvent : Input::GetEvents()) {
        Handle(lEvent);
    }
    // Comes after all events, since any of them may have moved the selection.
    FollowEditedField();
}

void Ui::Handle(const InputEvent& aEvent)
{
    using Kind = InputEvent::Kind;
    switch (aEvent.kind) {
    case Kind::KeyDown:
    case Kind::KeyRepeat:
        // Any key brings the focus back into view, even while no dispatcher is running.
        m_State->focusShown = true;
        if (IsListening()) {
            RouteKeyToSelection(aEvent.text, aEvent.kind == Kind::KeyRepeat);
        }
        break;
    case Kind::KeyUp:
        break;
    case Kind::Text:
    case Kind::Composition:
        if (const Ref<UiInputField> lField = GetEditedField()) {
            aEvent.kind == Kind::Text ? lField->Type(aEvent.text) : lField->Compose(aEvent.text);
        }
        break;
    case Kind::FingerDown:
        m_State->focusShown = false;
        [[fallthrough]];
    case Kind::FingerMove:
    case Kind::FingerUp:
    case Kind::FingerLost:
        m_State->fingers.Handle(aEvent);
        break;
    }
}

void Ui::FollowEditedField()
{
    const Ref<UiInputField> lField = GetEditedField();
    // The new field is stored before the old one ends its editing, so each change ends the old one
    // just once.
    if (const Ref<UiInputField> lBefore = std::exchange(m_State->edited, lField); lBefore && lBefore != lField) {
        lBefore->EndEditing();
    }
    Input::SetWantsText(bool(lField));
}

} // namespace tumble
