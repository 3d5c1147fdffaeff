/*
 * Builds sets of input actions from JSON text and turns key changes into notifications. A set
 * enters itself in the list of the world's Input, and a key change reaches it through
 * OnKeyChanged. Evaluate then reads the bindings of each enabled action, and SetValue compares the
 * result with the last value to decide which subscribers hear of it. Bindings ask Input whether a
 * key is down, so a change must be recorded there before the set is told.
 */
#include "platform/input/InputActions.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/content/Node.h"
#include "platform/input/Input.h"

namespace tumble {

namespace {

constexpr std::string_view kKeyboard = "<Keyboard>";

// "<Keyboard>/enter" gives "enter". A control of another device gives no key.
std::string KeyOfPath(std::string_view aPath)
{
    const std::size_t lSlash = aPath.find('/');
    return aPath.substr(0, lSlash) == kKeyboard ? std::string(aPath.substr(lSlash + 1)) : std::string();
}

// From a path such as "1DAxis(minValue=0,whichSideWins=1)".
std::optional<float> ParameterOfPath(std::string_view aPath, std::string_view aName)
{
    // The pieces of that example are "1DAxis", "minValue=0" and "whichSideWins=1"; the first makes
    // no pair. A name that is not there gives nothing, so each caller sets its own default.
    for (const std::string& lPiece : Split(aPath, "(,)")) {
        const std::vector<std::string> lPair = Split(lPiece, "=");
        if (lPair.size() == 2 && lPair[0] == aName) {
            return ParseFloat(lPair[1]);
        }
    }
    return std::nullopt;
}

InputScheme ReadScheme(const Node& aScheme)
{
    InputScheme lScheme{aScheme.Require("name").AsText(), aScheme.Require("bindingGroup").AsText()};
    for (const Node& lDevice : aScheme["devices"].Items()) {
        lScheme.devices.push_back(lDevice.Require("devicePath").AsText());
    }
    return lScheme;
}

} // namespace

// With minValue -1 and contestedValue 0, the positive key alone reads 1, the negative key alone
// -1, and both or neither 0.
float InputAction::Binding::Read() const
{
    const bool lPositive = Input::IsKeyHeld(positiveKey);
    const bool lNegative = Input::IsKeyHeld(negativeKey);
    if (lPositive) {
        return lNegative ? contestedValue : 1;
    }
    return lNegative ? minValue : 0;
}

void InputAction::SetEnabled(bool aEnabled)
{
    m_bEnabled = aEnabled;
    if (!aEnabled) {
        // Written directly, not through SetValue, so no Cancelled is sent. From 0, the next value
        // after switching on counts as a start again.
        m_fValue = 0;
    }
}

void InputAction::Subscribe(ActionPhase aPhase, Handler aHandler, const void* aOwner)
{
    m_listSubscriptions.push_back({aPhase, std::move(aHandler), aOwner});
}

void InputAction::Unsubscribe(const void* aOwner)
{
    std::erase_if(m_listSubscriptions, [aOwner](const Subscription& aIt) { return aIt.owner == aOwner; });
}

// From 0 to 1 it sends Started and then Performed, from 1 to -1 only Performed, from 1 to 0 only
// Cancelled. The new value is stored first, so a handler that calls GetValue already sees it.
void InputAction::SetValue(float aValue)
{
    const float lBefore = std::exchange(m_fValue, aValue);
    if (aValue == lBefore) {
        return;
    }
    if (lBefore == 0) {
        Notify(ActionPhase::Started);
    }
    Notify(aValue == 0 ? ActionPhase::Cancelled : ActionPhase::Performed);
}

void InputAction::Notify(ActionPhase aPhase) const
{
    // A copy, since a handler may subscribe or unsubscribe.
    for (const Subscription& lSubscription : std::vector(m_listSubscriptions)) {
        if (lSubscription.phase == aPhase) {
            Guarded(m_strName, [&] { lSubscription.handler({*this, aPhase, m_fValue}); });
        }
    }
}

InputAction* InputMap::FindAction(std::string_view aName)
{
    const auto lFound = std::ranges::find(actions, aName, &InputAction::GetName);
    return lFound == actions.end() ? nullptr : &*lFound;
}

InputAction& InputMap::GetAction(std::string_view aName)
{
    InputAction* lFound = FindAction(aName);
    if (!lFound) {
        Fail(Format("the input map '{0}' has no action '{1}'", name, aName));
    }
    return *lFound;
}

bool InputMap::IsEnabled() const
{
    return std::ranges::any_of(actions, &InputAction::IsEnabled);
}

void InputMap::SetEnabled(bool aEnabled)
{
    for (InputAction& lAction : actions) {
        lAction.SetEnabled(aEnabled);
    }
}

InputActionSet::InputActionSet(std::string_view aJson)
{
    const Node lRoot = Node::ParseJson(aJson, "input actions");
    m_strName = lRoot.Require("name").AsText();
    for (const Node& lMap : lRoot.Require("maps").Items()) {
        m_listMaps.push_back(ReadMap(lMap));
    }
    for (const Node& lScheme : lRoot["controlSchemes"].Items()) {
        m_listSchemes.push_back(ReadScheme(lScheme));
    }
    // Last, because a constructor that throws runs no destructor: entered earlier, a set with
    // malformed text would leave a dangling pointer in the list.
    World::Use<Input>().m_listActionSets.push_back(this);
}

InputActionSet::~InputActionSet()
{
    Disconnect();
}

void InputActionSet::Disconnect()
{
    SetEnabled(false);
    std::erase(World::Use<Input>().m_listActionSets, this);
}

InputMap InputActionSet::ReadMap(const Node& aMap)
{
    InputMap lMap{aMap.Require("name").AsText()};
    // The actions must be complete before the bindings are read, which find them by name and use
    // pointers into the list.
    for (const Node& lAction : aMap["actions"].Items()) {
        lMap.actions.emplace_back().m_strName = lAction.Require("name").AsText();
    }
    for (const Node& lBinding : aMap["bindings"].Items()) {
        const std::string& lName = lBinding.Require("action").AsText();
        InputAction* lAction = lMap.FindAction(lName);
        if (!lAction) {
            lBinding.Fail(
                Format("the binding is for '{0}', which the input map '{1}' does not have", lName, lMap.name));
        }
        ReadBinding(lBinding, *lAction);
    }
    return lMap;
}

// A composite is spread over several entries: the first opens a binding without keys, and the
// parts after it fill in the keys. A composite followed by "negative" on "<Keyboard>/a" and
// "positive" on "<Keyboard>/d" becomes one binding with the keys a and d.
void InputActionSet::ReadBinding(const Node& aBinding, InputAction& aAction)
{
    const std::string& lPath = aBinding.Require("path").AsText();
    const std::string& lGroup = aBinding.Require("groups").AsText();
    if (aBinding.Require("isComposite").AsFlag()) {
        InputAction::Binding& lAxis = aAction.m_listBindings.emplace_back();
        lAxis.minValue = ParameterOfPath(lPath, "minValue").value_or(-1);
        const float lWinner = ParameterOfPath(lPath, "whichSideWins").value_or(0);
        // For "1DAxis(minValue=-0.5,whichSideWins=2)" both keys together read -0.5; with 1 they
        // read 1, and without the parameter 0.
        lAxis.contestedValue = lWinner == 1 ? 1 : lWinner == 2 ? lAxis.minValue : 0;
    } else if (!aBinding.Require("isPartOfComposite").AsFlag()) {
        aAction.m_listBindings.push_back({.group = lGroup, .positiveKey = KeyOfPath(lPath)});
    } else if (aAction.m_listBindings.empty()) {
        aBinding.Fail("a part must follow its composite");
    } else {
        InputAction::Binding& lAxis = aAction.m_listBindings.back();
        const bool lIsNegative = ToLower(aBinding.Require("name").AsText()) == "negative";
        (lIsNegative ? lAxis.negativeKey : lAxis.positiveKey) = KeyOfPath(lPath);
        // The composite's own group is not kept; each part writes its group, and the last one
        // counts.
        lAxis.group = lGroup;
    }
}

InputMap& InputActionSet::GetMap(std::string_view aName)
{
    const auto lFound = std::ranges::find(m_listMaps, aName, &InputMap::name);
    if (lFound == m_listMaps.end()) {
        Fail(Format("'{0}' has no input map '{1}'", m_strName, aName));
    }
    return *lFound;
}

std::vector<InputAction*> InputActionSet::GetActions()
{
    std::vector<InputAction*> lActions;
    for (InputMap& lMap : m_listMaps) {
        for (InputAction& lAction : lMap.actions) {
            lActions.push_back(&lAction);
        }
    }
    return lActions;
}

void InputActionSet::SetEnabled(bool aEnabled)
{
    std::vector<InputAction*> lWoken;
    for (InputAction* lAction : GetActions()) {
        if (aEnabled && !lAction->IsEnabled()) {
            lWoken.push_back(lAction);
        }
        lAction->SetEnabled(aEnabled);
    }
    // A key that is down already acts now, as if pressed this moment: one held through a time without input, such as
    // a flash, must not wait to be lifted and pressed again.
    for (InputAction* lAction : lWoken) {
        // Checked again, because a handler run by an earlier Evaluate may have switched this
        // action off.
        if (lAction->IsEnabled() && IsHeardFromKeyboard()) {
            Evaluate(*lAction, std::nullopt);
        }
    }
}

int InputActionSet::FindScheme(std::string_view aName) const
{
    const auto lFound = std::ranges::find(m_listSchemes, aName, &InputScheme::name);
    return lFound == m_listSchemes.end() ? -1 : int(lFound - m_listSchemes.begin());
}

bool InputActionSet::IsHeardFromKeyboard() const
{
    // No mask admits every device, while an empty list admits none.
    return !deviceMask || std::ranges::find(*deviceMask, kKeyboard) != deviceMask->end();
}

void InputActionSet::OnKeyChanged(std::string_view aKey)
{
    if (!IsHeardFromKeyboard()) {
        return;
    }
    for (InputAction* lAction : GetActions()) {
        if (lAction->IsEnabled()) {
            Evaluate(*lAction, aKey);
        }
    }
}

// The binding that is pushed furthest gives the value. Without a key, every binding counts as changed.
void InputActionSet::Evaluate(InputAction& aAction, std::optional<std::string_view> aKey) const
{
    bool lUsesKey = !aKey;
    float lValue = 0;
    for (const InputAction::Binding& lBinding : aAction.m_listBindings) {
        if (groupMask && lBinding.group != *groupMask) {
            continue;
        }
        // Without a key lUsesKey is true from the start, so the empty aKey is never dereferenced.
        lUsesKey = lUsesKey || lBinding.positiveKey == *aKey || lBinding.negativeKey == *aKey;
        // Strictly greater, so of two bindings pushed equally far the earlier one wins: -1
        // followed by 1 stays -1.
        if (const float lRead = lBinding.Read(); std::abs(lRead) > std::abs(lValue)) {
            lValue = lRead;
        }
    }
    // A change of some other key leaves the action alone. Otherwise it would start an action whose
    // own key was already down when its map was switched on.
    if (lUsesKey) {
        aAction.SetValue(lValue);
    }
}

} // namespace tumble
