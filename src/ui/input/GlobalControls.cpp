/*
 * Connects listener objects to the actions of a map and answers lookups on the action set. Both
 * SetCallbacks hand a list of member functions to ReplaceListener, which pairs them with the map's
 * actions by position: the first handler gets the first action. A handler out of order would
 * silently hear another key.
 */
#include "ui/input/GlobalControls.h"

#include <algorithm>

namespace tumble {

namespace {

// aHandlers has one entry for each action of the map, in the map's order.
template <class Listener>
void ReplaceListener(InputMap& aMap, Listener*& aCurrent, Listener* aNext,
                     std::initializer_list<void (Listener::*)(const ActionEvent&)> aHandlers)
{
    std::size_t lIndex = 0;
    for (const auto lHandler : aHandlers) {
        InputAction& lAction = aMap.actions.at(lIndex++);
        // The address of the listener slot is the key of its subscriptions. It stays the same when
        // the listener changes, so the previous listener's handlers can be found and removed.
        lAction.Unsubscribe(&aCurrent);
        if (!aNext) {
            continue;
        }
        for (const ActionPhase lPhase : {ActionPhase::Started, ActionPhase::Performed, ActionPhase::Cancelled}) {
            lAction.Subscribe(lPhase, std::bind_front(lHandler, aNext), &aCurrent);
        }
    }
    aCurrent = aNext;
}

} // namespace

void GlobalControls::PlayerActions::SetCallbacks(IPlayerActions* aInstance) const
{
    using I = IPlayerActions;
    ReplaceListener(Get(), m_Wrapper.m_PlayerActionsCallbackInterface, aInstance,
                    {&I::OnJump,        &I::OnDash,       &I::OnLeftDir,        &I::OnRightDir,  &I::OnUpDir,
                     &I::OnDownDir,     &I::OnHorizontal, &I::OnVertical,       &I::OnLeftHand,  &I::OnRightHand,
                     &I::OnSkillPrev,   &I::OnSkillNext,  &I::OnHandToggle,     &I::OnDoSkill,   &I::OnOK,
                     &I::OnNO,          &I::OnQuickSlot,  &I::OnCharStatusOpen, &I::OnSkillOpen, &I::OnStatSetupOpen,
                     &I::OnInputConsole});
}

void GlobalControls::SystemActions::SetCallbacks(ISystemActions* aInstance) const
{
    ReplaceListener(Get(), m_Wrapper.m_SystemActionsCallbackInterface, aInstance, {&ISystemActions::OnScreenShot});
}

bool GlobalControls::Contains(const InputAction& aAction)
{
    return std::ranges::count(asset.GetActions(), &aAction) > 0;
}

const InputScheme& GlobalControls::GetScheme(std::string_view aName, int& aIndex) const
{
    // An index of -1 means not looked up yet; the result is kept in the caller's member for later
    // calls.
    if (aIndex == -1) {
        aIndex = asset.FindScheme(aName);
    }
    return controlSchemes().at(aIndex);
}

} // namespace tumble
