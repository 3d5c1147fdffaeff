/*
 * Owns the action set and gives named access to its maps, actions and schemes. On construction
 * asset is built from its text, then the reference members look up each map and action once by
 * name, so the accessors need no further search. Player() and System() return light views that
 * refer back to this object and must not outlive it. Code can subscribe to an action directly or
 * pass a listener to SetCallbacks, which serves a whole map. The reference members also mean that
 * an object of this class cannot be assigned to.
 */
#pragma once

#include "platform/input/InputActions.h"

namespace tumble {

// The game's keyboard actions, built from their JSON text, with each map and action at hand by name.
// Which of them have an effect is up to GlobalKeyControl.
class GlobalControls {
public:
    // One who wants to hear every phase of every action of a map.
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        // Each of these methods is called for the started, performed and cancelled phases alike,
        // so a press and its release both arrive here.
        virtual void OnJump(const ActionEvent& aContext) = 0;
        virtual void OnDash(const ActionEvent& aContext) = 0;
        virtual void OnLeftDir(const ActionEvent& aContext) = 0;
        virtual void OnRightDir(const ActionEvent& aContext) = 0;
        virtual void OnUpDir(const ActionEvent& aContext) = 0;
        virtual void OnDownDir(const ActionEvent& aContext) = 0;
        virtual void OnHorizontal(const ActionEvent& aContext) = 0;
        virtual void OnVertical(const ActionEvent& aContext) = 0;
        virtual void OnLeftHand(const ActionEvent& aContext) = 0;
        virtual void OnRightHand(const ActionEvent& aContext) = 0;
        virtual void OnSkillPrev(const ActionEvent& aContext) = 0;
        virtual void OnSkillNext(const ActionEvent& aContext) = 0;
        virtual void OnHandToggle(const ActionEvent& aContext) = 0;
        virtual void OnDoSkill(const ActionEvent& aContext) = 0;
        virtual void OnOK(const ActionEvent& aContext) = 0;
        virtual void OnNO(const ActionEvent& aContext) = 0;
        virtual void OnQuickSlot(const ActionEvent& aContext) = 0;
        virtual void OnCharStatusOpen(const ActionEvent& aContext) = 0;
        virtual void OnSkillOpen(const ActionEvent& aContext) = 0;
        virtual void OnStatSetupOpen(const ActionEvent& aContext) = 0;
        virtual void OnInputConsole(const ActionEvent& aContext) = 0;
    };
    // A separate interface, so that a listener for this map need not implement the methods of the
    // player's map.
    class ISystemActions {
    public:
        virtual ~ISystemActions() = default;
        virtual void OnScreenShot(const ActionEvent& aContext) = 0;
    };

    // A view of the map "Player".
    class PlayerActions {
    public:
        // A view stores nothing but the reference, so making a new one for each use is cheap.
        explicit PlayerActions(GlobalControls& aWrapper) : m_Wrapper(aWrapper) {}

        // The accessors are const because the view itself does not change; the action they return
        // can still be modified and subscribed to.
        InputAction& Jump() const { return m_Wrapper.m_Player_Jump; }
        InputAction& Dash() const { return m_Wrapper.m_Player_Dash; }
        InputAction& LeftDir() const { return m_Wrapper.m_Player_LeftDir; }
        InputAction& RightDir() const { return m_Wrapper.m_Player_RightDir; }
        InputAction& UpDir() const { return m_Wrapper.m_Player_UpDir; }
        InputAction& DownDir() const { return m_Wrapper.m_Player_DownDir; }
        InputAction& Horizontal() const { return m_Wrapper.m_Player_Horizontal; }
        InputAction& Vertical() const { return m_Wrapper.m_Player_Vertical; }
        InputAction& LeftHand() const { return m_Wrapper.m_Player_LeftHand; }
        InputAction& RightHand() const { return m_Wrapper.m_Player_RightHand; }
        InputAction& SkillPrev() const { return m_Wrapper.m_Player_SkillPrev; }
        InputAction& SkillNext() const { return m_Wrapper.m_Player_SkillNext; }
        InputAction& HandToggle() const { return m_Wrapper.m_Player_HandToggle; }
        InputAction& DoSkill() const { return m_Wrapper.m_Player_DoSkill; }
        InputAction& OK() const { return m_Wrapper.m_Player_OK; }
        InputAction& NO() const { return m_Wrapper.m_Player_NO; }
        InputAction& QuickSlot() const { return m_Wrapper.m_Player_QuickSlot; }
        InputAction& CharStatusOpen() const { return m_Wrapper.m_Player_CharStatusOpen; }
        InputAction& SkillOpen() const { return m_Wrapper.m_Player_SkillOpen; }
        InputAction& StatSetupOpen() const { return m_Wrapper.m_Player_StatSetupOpen; }
        InputAction& InputConsole() const { return m_Wrapper.m_Player_InputConsole; }

        InputMap& Get() const { return m_Wrapper.m_Player; }
        // Lets a view be passed where an InputMap is expected.
        operator InputMap&() const { return Get(); }
        // Switches this map alone; GlobalControls::Enable switches the whole set.
        void Enable() const { Get().SetEnabled(true); }
        void Disable() const { Get().SetEnabled(false); }
        // GlobalKeyControl reads this to learn whether input is switched off before it turns on
        // the event system.
        bool enabled() const { return Get().IsEnabled(); }
        // Replaces the listener; null only removes it.
        void SetCallbacks(IPlayerActions* aInstance) const;

    private:
        GlobalControls& m_Wrapper;
    };

    // A view of the map "System".
    class SystemActions {
    public:
        explicit SystemActions(GlobalControls& aWrapper) : m_Wrapper(aWrapper) {}

        InputAction& ScreenShot() const { return m_Wrapper.m_System_ScreenShot; }

        InputMap& Get() const { return m_Wrapper.m_System; }
        operator InputMap&() const { return Get(); }
        void Enable() const { Get().SetEnabled(true); }
        void Disable() const { Get().SetEnabled(false); }
        bool enabled() const { return Get().IsEnabled(); }
        // Works like the player's version but with a slot of its own, so replacing this listener
        // leaves the player's listener in place.
        void SetCallbacks(ISystemActions* aInstance) const;

    private:
        GlobalControls& m_Wrapper;
    };

    // The view is a temporary, but the actions reached through it belong to asset, so their
    // addresses stay usable after the view is gone.
    PlayerActions Player() { return PlayerActions(*this); }
    SystemActions System() { return SystemActions(*this); }

    void Enable() { asset.SetEnabled(true); }
    void Disable() { asset.SetEnabled(false); }
    // No key reaches its actions ever again.
    void Dispose() { asset.Disconnect(); }

    // Both masks are returned as references into asset, so assigning to the result changes the set
    // itself.
    std::optional<std::string>& bindingMask() { return asset.groupMask; }
    std::optional<std::vector<std::string>>& devices() { return asset.deviceMask; }
    // Compares addresses, not names: an action called Jump from another set is not contained.
    bool Contains(const InputAction& aAction);
    // The list is the caller's own copy, but its pointers lead to the actions inside asset.
    std::vector<InputAction*> GetEnumerator() { return asset.GetActions(); }

    const std::vector<InputScheme>& controlSchemes() const { return asset.GetSchemes(); }
    // The first call searches by name and stores the index, which is why these three are not const
    // while controlSchemes is.
    const InputScheme& KeyboardScheme() { return GetScheme("Keyboard", m_KeyboardSchemeIndex); }
    const InputScheme& GamePadScheme() { return GetScheme("GamePad", m_GamePadSchemeIndex); }
    const InputScheme& TouchScreenScheme() { return GetScheme("TouchScreen", m_TouchScreenSchemeIndex); }

    // Must stay declared above the reference members: members are initialised in the order of
    // declaration, and those below call into asset.
    InputActionSet asset{GetAssetText()};

private:
    // The text has to define every map and action named below, as a reference member cannot stand
    // for a missing one.
    static std::string_view GetAssetText();
    const InputScheme& GetScheme(std::string_view aName, int& aIndex) const;

    InputMap& m_Player = asset.GetMap("Player");
    // Null while nobody listens. The listener is not owned, and the subscriptions hold its plain
    // pointer, so it has to be removed with SetCallbacks(nullptr) before it is destroyed.
    IPlayerActions* m_PlayerActionsCallbackInterface = nullptr;
    InputAction& m_Player_Jump = m_Player.GetAction("Jump");
    InputAction& m_Player_Dash = m_Player.GetAction("Dash");
    InputAction& m_Player_LeftDir = m_Player.GetAction("LeftDir");
    InputAction& m_Player_RightDir = m_Player.GetAction("RightDir");
    InputAction& m_Player_UpDir = m_Player.GetAction("UpDir");
    InputAction& m_Player_DownDir = m_Player.GetAction("DownDir");
    InputAction& m_Player_Horizontal = m_Player.GetAction("Horizontal");
    InputAction& m_Player_Vertical = m_Player.GetAction("Vertical");
    InputAction& m_Player_LeftHand = m_Player.GetAction("LeftHand");
    InputAction& m_Player_RightHand = m_Player.GetAction("RightHand");
    InputAction& m_Player_SkillPrev = m_Player.GetAction("SkillPrev");
    InputAction& m_Player_SkillNext = m_Player.GetAction("SkillNext");
    InputAction& m_Player_HandToggle = m_Player.GetAction("HandToggle");
    InputAction& m_Player_DoSkill = m_Player.GetAction("DoSkill");
    InputAction& m_Player_OK = m_Player.GetAction("OK");
    InputAction& m_Player_NO = m_Player.GetAction("NO");
    InputAction& m_Player_QuickSlot = m_Player.GetAction("QuickSlot");
    InputAction& m_Player_CharStatusOpen = m_Player.GetAction("CharStatusOpen");
    InputAction& m_Player_SkillOpen = m_Player.GetAction("SkillOpen");
    InputAction& m_Player_StatSetupOpen = m_Player.GetAction("StatSetupOpen");
    InputAction& m_Player_InputConsole = m_Player.GetAction("InputConsole");

    InputMap& m_System = asset.GetMap("System");
    ISystemActions* m_SystemActionsCallbackInterface = nullptr;
    InputAction& m_System_ScreenShot = m_System.GetAction("ScreenShot");

    // The three indices start at -1, which GetScheme takes as not searched yet.
    int m_KeyboardSchemeIndex = -1;
    int m_GamePadSchemeIndex = -1;
    int m_TouchScreenSchemeIndex = -1;
};

} // namespace tumble
