/*
 * Collects input as it is reported and applies it in one go in the Input phase, so that what the
 * game reads holds still for the rest of the frame. The reported sets change at once and serve to
 * sort out repeats and stray releases; m_HeldKeys changes only when Apply handles an event, and so
 * lags behind them.
 */
#include "platform/input/Input.h"

#include "platform/input/InputActions.h"

namespace tumble {

namespace {

using Kind = InputEvent::Kind;

Input& Self()
{
    return World::Use<Input>();
}

} // namespace

void Input::Report(InputEvent aEvent)
{
    Self().m_listPending.push_back(std::move(aEvent));
}

void Input::KeyDown(std::string_view aKey)
{
    const bool lIsNew = Self().m_ReportedKeys.emplace(aKey).second;
    Report({.kind = lIsNew ? Kind::KeyDown : Kind::KeyRepeat, .text = std::string(aKey)});
}

void Input::KeyUp(std::string_view aKey)
{
    // A release without a reported press is dropped.
    if (Self().m_ReportedKeys.erase(std::string(aKey)) > 0) {
        Report({.kind = Kind::KeyUp, .text = std::string(aKey)});
    }
}

void Input::FingerDown(int aFinger, Vec2 aPosition)
{
    // The finger is down already, so its earlier touch is ended as lost before the new one begins.
    if (!Self().m_ReportedFingers.insert(aFinger).second) {
        Report({.kind = Kind::FingerLost, .finger = aFinger});
    }
    Report({.kind = Kind::FingerDown, .finger = aFinger, .position = aPosition});
}

void Input::FingerMove(int aFinger, Vec2 aPosition)
{
    if (Self().m_ReportedFingers.contains(aFinger)) {
        Report({.kind = Kind::FingerMove, .finger = aFinger, .position = aPosition});
    }
}

void Input::FingerUp(int aFinger, Vec2 aPosition)
{
    if (Self().m_ReportedFingers.erase(aFinger) > 0) {
        Report({.kind = Kind::FingerUp, .finger = aFinger, .position = aPosition});
    }
}

void Input::TypeText(std::string_view aText)
{
    Report({.kind = Kind::Text, .text = std::string(aText)});
}

void Input::ComposeText(std::string_view aText)
{
    Report({.kind = Kind::Composition, .text = std::string(aText)});
}

void Input::ReleaseAll()
{
    // The set is emptied before the loop. The releases are only queued, so IsKeyHeld changes no
    // sooner than the next Input phase.
    for (const std::string& lKey : std::exchange(Self().m_ReportedKeys, {})) {
        Report({.kind = Kind::KeyUp, .text = lKey});
    }
    for (const int lFinger : std::exchange(Self().m_ReportedFingers, {})) {
        Report({.kind = Kind::FingerLost, .finger = lFinger});
    }
}

bool Input::WantsText()
{
    return Self().m_bWantsText;
}

void Input::SetWantsText(bool aWanted)
{
    Self().m_bWantsText = aWanted;
}

const std::vector<InputEvent>& Input::GetEvents()
{
    return Self().m_listCurrent;
}

bool Input::IsKeyHeld(std::string_view aKey)
{
    return Self().m_HeldKeys.contains(aKey);
}

bool Input::IsAnyKeyHeld()
{
    return !Self().m_HeldKeys.empty();
}

bool Input::HasFingerJustLanded()
{
    return std::ranges::any_of(GetEvents(), [](const InputEvent& aEvent) { return aEvent.kind == Kind::FingerDown; });
}

void Input::HoldBackActions(bool aHoldBack)
{
    Self().m_bActionsHeldBack = aHoldBack;
}

void Input::SetAxis(std::string_view aName, float aValue)
{
    Self().m_Axes[std::string(aName)] = aValue;
}

float Input::GetAxis(std::string_view aName)
{
    const auto lFound = Self().m_Axes.find(aName);
    return lFound == Self().m_Axes.end() ? 0 : lFound->second;
}

void Input::RunPhase(Phase aPhase)
{
    if (aPhase != Phase::Input) {
        return;
    }
    // Whatever a handler reports during the loop lands in the fresh list and waits for the next
    // frame; the list being walked does not change.
    m_listCurrent = std::exchange(m_listPending, {});
    for (const InputEvent& lEvent : m_listCurrent) {
        Apply(lEvent);
    }
}

void Input::Apply(const InputEvent& aEvent)
{
    // Holding back is judged here, not when the key was reported. A press that is held back does
    // not count later either, as repeats are not applied. Releases always pass, so a key pressed
    // earlier cannot stick.
    if (aEvent.kind == Kind::KeyDown && !m_bActionsHeldBack) {
        m_HeldKeys.insert(aEvent.text);
    } else if (aEvent.kind == Kind::KeyUp) {
        m_HeldKeys.erase(aEvent.text);
    } else {
        return;
    }
    // By index, since a handler may make another set.
    for (std::size_t i = 0; i < m_listActionSets.size(); ++i) { // NOLINT(modernize-loop-convert)
        // After m_HeldKeys has changed, so that a set asking about the key sees its new state.
        m_listActionSets[i]->OnKeyChanged(aEvent.text);
    }
}

} // namespace tumble
