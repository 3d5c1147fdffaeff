#pragma once

#include "core/SingleTon.h"
#include "ui/input/GlobalControls.h"

namespace tumble {

class PlayerBase;
class UIBase;
class UiObjectUtility;

// The one place where keys enter the game. Each goes to the top screen while that is fully shown, and otherwise to
// the player or to a screen's opener. It also holds the switches for the keyboard and for the UI's own input.
class GlobalKeyControl : public SingleTon<GlobalKeyControl> {
public:
    // Only the first call does anything.
    void Init();
    void SetPlayerbase(Ref<PlayerBase> aPlayerBase) { m_CurrentPlayerBase = aPlayerBase; }

    // Whether there is a top screen, and then whether it is fully shown.
    bool IsUIInputState();
    bool IsUIInputCondition() const;
    bool IsPlayerInputCondition() const;

    Ref<Entity> GetEventSystem();
    // While all input is switched off, it stays off.
    void SetEventSystem(bool aEnable);
    // Switch the keyboard and the UI's input on and off together. The fade panel calls them too.
    void OnEnable() override;
    void OnDisable() override;

    // What the actions that have no subscriber would do. In play these belong to the on-screen pad.
    void OnHorizontal(float aValue) const;
    void OnVertical(float aValue) const;
    void OnJump(float aValue) const;
    void OnDashDown() const;
    void OnLeftHandDown();
    void OnRightHandDown();
    void OnHandToggleDown() const;
    void OnQuickSlotDown() const;

    // Null until Init.
    std::unique_ptr<GlobalControls> m_GlobalControls;
    Ref<PlayerBase> m_CurrentPlayerBase;

private:
    struct Direction;

    void SubscribeDirections();
    void SubscribeCommands();
    // The top screen while it takes keys, and the player while keys may reach it.
    Ref<UIBase> GetListeningScreen();
    Ref<PlayerBase> GetListeningPlayer() const;

    void OnDirDown(const Direction& aDirection);
    void OnDirRelease(const Direction& aDirection);
    void OnOkDown();
    void OnOkRelease();
    void OnNoDown();
    void OnNoRelease();
    template <class Screen>
    void ToggleScreen(void (UiObjectUtility::*aOpen)());
    void OnCharStatusDown();
    void OnSkillOpenDown();
    void OnStatSetupDown();
    void OnOpenSkillNextDown();
    void OnOpenSkilPreviousDown();
    void OnInputConsoleRelease();
    void OnScreenShotRelease();

    Ref<UIBase> m_CurrentUIBase;
    Ref<Entity> mEventSystem;
    // The release of a key that closed a talk must not start that talk again.
    bool m_bOkPressedOnScreen = false;
};

} // namespace tumble
