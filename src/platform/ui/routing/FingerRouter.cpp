/*
 * Turns the events of each finger into presses, drags, scrolling and clicks. Handle opens an entry
 * through Land, passes moves to it, and closes it through LetGo on any other event. An entry that
 * holds a control owes it a Release, which Move gives when scrolling takes over and LetGo
 * otherwise. DropUnusable goes over the entries for what changed without a finger event: a control
 * that became unusable, or a UI that stopped or resumed listening.
 */
#include "platform/ui/routing/FingerRouter.h"

#include "platform/input/Input.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiPlacement.h"
#include "platform/ui/controls/UiControl.h"
#include "platform/ui/controls/UiScrollView.h"

namespace tumble {

namespace {

// A finger that has moved this far is dragging, and no longer pressing.
constexpr float kDragDistance = 10;

bool StopsTouches(const Component& aComponent)
{
    // A graphic decides through Blocks; controls and scroll views stop a touch even without a
    // graphic.
    if (const auto* lGraphic = dynamic_cast<const UiGraphic*>(&aComponent)) {
        return lGraphic->Blocks();
    }
    return dynamic_cast<const UiControl*>(&aComponent) || dynamic_cast<const UiScrollView*>(&aComponent);
}

bool StopsTouches(const Entity& aEntity)
{
    return std::ranges::any_of(aEntity.GetAllComponents(),
                               [](const auto& aIt) { return aIt->IsRunning() && StopsTouches(*aIt); });
}

} // namespace

Entity* FindTouched(const std::vector<UiPlacement>& aPlacements, Vec2 aPoint)
{
    // Searched from the end, as the placements run from back to front.
    const auto lFound = std::find_if(aPlacements.rbegin(), aPlacements.rend(), [aPoint](const UiPlacement& aIt) {
        return aIt.blocks && aIt.Covers(aPoint) && StopsTouches(*aIt.entity);
    });
    return lFound == aPlacements.rend() ? nullptr : lFound->entity;
}

Ref<UiControl> FindTouchedControl(const Entity* aTouched)
{
    const Ref<UiControl> lControl = aTouched ? aTouched->GetComponentAbove<UiControl>() : nullptr;
    // A locked control gives null here although its object still stops the touch, so nothing
    // behind it is pressed instead.
    return lControl && lControl->IsUsable() ? lControl : nullptr;
}

void FingerRouter::Handle(const InputEvent& aEvent)
{
    const Vec2 lPoint = FlipY(aEvent.position);
    if (aEvent.kind == InputEvent::Kind::FingerDown) {
        Land(aEvent.finger, lPoint);
        return;
    }
    const auto lFound = m_Fingers.find(aEvent.finger);
    if (lFound == m_Fingers.end()) {
        return;
    }
    if (aEvent.kind == InputEvent::Kind::FingerMove) {
        Move(lFound->second, lPoint);
        return;
    }
    const Ref<UiControl> lControl = lFound->second.control;
    // Settled before LetGo empties the entry. A finger that went over to scrolling has lost its
    // control by now, so lifting it clicks nothing.
    const bool lClicks = aEvent.kind == InputEvent::Kind::FingerUp && lControl &&
                         lControl == FindTouchedControl(FindTouched(UiPlacement::OfAll(), lPoint));
    LetGo(lFound->second);
    m_Fingers.erase(lFound);
    // Asked after LetGo, since the release handler may have stopped the UI from listening.
    if (lClicks && Ui::IsListening()) {
        lControl->Click();
    }
}

void FingerRouter::DropUnusable()
{
    for (auto& [lId, lFinger] : m_Fingers) {
        if (!Ui::IsListening()) {
            Pause(lFinger);
        } else if (lFinger.paused) {
            // Land assigns to the key that is already there, so the map neither grows nor shrinks
            // under the loop.
            Resume(lId, lFinger);
        } else if (lFinger.control && !lFinger.control->IsUsable()) {
            LetGo(lFinger);
        }
    }
}

void FingerRouter::Pause(Finger& aFinger)
{
    // Can run many times in one pause: after the first, control is empty and the paused one is
    // carried over. Both values are saved here because LetGo resets the whole entry.
    const Ref<UiControl> lHeld = aFinger.control ? aFinger.control : aFinger.paused;
    const Vec2 lNow = aFinger.now;
    LetGo(aFinger);
    aFinger.paused = lHeld;
    aFinger.now = lNow;
}

// Only the control that the finger held, and only while the finger is still on it: a finger that stays down
// while another screen comes presses nothing of that screen.
void FingerRouter::Resume(int aId, Finger& aFinger)
{
    const Ref<UiControl> lHeld = std::exchange(aFinger.paused, nullptr);
    if (lHeld && lHeld == FindTouchedControl(FindTouched(UiPlacement::OfAll(), aFinger.now))) {
        Land(aId, aFinger.now);
    }
}

void FingerRouter::Land(int aId, Vec2 aPoint)
{
    const Entity* lTouched = Ui::IsListening() ? FindTouched(UiPlacement::OfAll(), aPoint) : nullptr;
    if (!lTouched) {
        return;
    }
    const Finger& lFinger = m_Fingers[aId] = {.control = FindTouchedControl(lTouched),
                                              .scrollView = lTouched->GetComponentAbove<UiScrollView>(),
                                              .start = aPoint,
                                              .last = aPoint,
                                              .now = aPoint};
    if (lFinger.scrollView) {
        // Held from the landing on, before any drag, which stops a glide under the finger.
        lFinger.scrollView->SetHeld(true);
    }
    if (lFinger.control) {
        if (lFinger.control->IsNavigable()) {
            Ui::Select(lFinger.control);
        }
        lFinger.control->Press(aPoint);
    }
}

void FingerRouter::Move(Finger& aFinger, Vec2 aPoint)
{
    aFinger.now = aPoint;
    // A slider keeps its finger, so a scroll view around it stays still.
    if (aFinger.control && aFinger.control->KeepsDrag()) {
        aFinger.control->DragTo(aPoint);
        return;
    }
    // Stays set once reached: moving back to within 10 units of the start does not make it a press
    // again.
    aFinger.scrolling = aFinger.scrolling || glm::distance(aPoint, aFinger.start) > kDragDistance;
    if (aFinger.scrolling && aFinger.scrollView && aFinger.scrollView->CanScroll()) {
        if (const Ref<UiControl> lControl = std::exchange(aFinger.control, nullptr)) {
            lControl->Release();
        }
        // The last point has not moved since the landing, so the first drag covers the whole way:
        // landing at 100 and reaching 112 scrolls by 12 at once.
        aFinger.scrollView->DragBy(aPoint - std::exchange(aFinger.last, aPoint));
    }
}

void FingerRouter::LetGo(Finger& aFinger)
{
    // Emptied before the handlers run, so one that leads back to this entry finds nothing to
    // release twice.
    const Finger lBefore = std::exchange(aFinger, {});
    if (lBefore.scrollView) {
        lBefore.scrollView->SetHeld(false);
    }
    if (lBefore.control) {
        lBefore.control->Release();
    }
}

} // namespace tumble
