/*
 * Subscribes the keyboard actions to handlers and decides for each key who receives it. Most
 * handlers ask GetListeningScreen first and turn to GetListeningPlayer when no screen is
 * listening, so a key has one receiver at a time; releases of directions are the exception and
 * reach both. While a screen is partly shown neither may be listening, and the key is then lost.
 * Init must run before any key is heard, and OnEnable and OnDisable switch the keyboard and the
 * event system together.
 */
#include "ui/input/GlobalKeyControl.h"

#include "core/CommonGameEngine.h"
#include "menus/character/StatUpControl.h"
#include "menus/items/CharStatusBase.h"
#include "menus/skills/SkillsInfo.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Renderer.h"
#include "platform/storage/Files.h"
#include "platform/ui/UiCanvas.h"
#include "ui/UiObjectUtility.h"
#include "ui/input/PlayerAxes.h"

namespace tumble {

// What an arrow key is to a screen, and to the player.
struct GlobalKeyControl::Direction {
    // Points into the set owned by m_GlobalControls, so it is valid as long as that object lives.
    InputAction* action;
    bool (UIBase::*press)();
    bool (UIBase::*release)();
    // Pointers to members let one pair of handlers serve all four directions.
    bool BaseObject::*flag;
};

void GlobalKeyControl::Init()
{
    // A second run would replace the controls, and with them every subscription made so far.
    if (m_GlobalControls) {
        return;
    }
    m_GlobalControls = std::make_unique<GlobalControls>();
    SubscribeDirections();
    SubscribeCommands();
    // Enabled last, so that no key arrives before its handlers are attached.
    m_GlobalControls->Enable();
}

void GlobalKeyControl::SubscribeDirections()
{
    const GlobalControls::PlayerActions lActions = m_GlobalControls->Player();
    for (const Direction& lDirection : std::initializer_list<Direction>{
             {&lActions.LeftDir(), &UIBase::OnDirLeftButton, &UIBase::OnDirLeftButtonRelease, &BaseObject::m_bDoLeft},
             {&lActions.RightDir(), &UIBase::OnDirRightButton, &UIBase::OnDirRightButtonRelease,
              &BaseObject::m_bDoRight},
             {&lActions.UpDir(), &UIBase::OnDirUpButton, &UIBase::OnDirUpButtonRelease, &BaseObject::m_bDoUp},
             {&lActions.DownDir(), &UIBase::OnDirDownButton, &UIBase::OnDirDownButtonRelease, &BaseObject::m_bDoDown},
         }) {
        // The capture copies lDirection. The list it comes from is gone after the loop, so a
        // captured reference would dangle.
        lDirection.action->Subscribe(ActionPhase::Started, [=, this](const ActionEvent&) { OnDirDown(lDirection); });
        lDirection.action->Subscribe(ActionPhase::Cancelled,
                                     [=, this](const ActionEvent&) { OnDirRelease(lDirection); });
    }
}

void GlobalKeyControl::SubscribeCommands()
{
    // The inner lambda copies the handler and the object's pointer, so it does not depend on lOn
    // after this method returns.
    const auto lOn = [this](InputAction& aAction, ActionPhase aPhase, void (GlobalKeyControl::*aHandler)()) {
        aAction.Subscribe(aPhase, [=, this](const ActionEvent&) { (this->*aHandler)(); });
    };
    constexpr ActionPhase kPress = ActionPhase::Started;
    constexpr ActionPhase kRelease = ActionPhase::Cancelled;
    const GlobalControls::PlayerActions lActions = m_GlobalControls->Player();
    lOn(lActions.OK(), kPress, &GlobalKeyControl::OnOkDown);
    lOn(lActions.OK(), kRelease, &GlobalKeyControl::OnOkRelease);
    lOn(lActions.NO(), kPress, &GlobalKeyControl::OnNoDown);
    lOn(lActions.NO(), kRelease, &GlobalKeyControl::OnNoRelease);
    lOn(lActions.StatSetupOpen(), kPress, &GlobalKeyControl::OnStatSetupDown);
    lOn(lActions.CharStatusOpen(), kPress, &GlobalKeyControl::OnCharStatusDown);
    lOn(lActions.SkillOpen(), kPress, &GlobalKeyControl::OnSkillOpenDown);
    lOn(lActions.SkillNext(), kPress, &GlobalKeyControl::OnOpenSkillNextDown);
    lOn(lActions.SkillPrev(), kPress, &GlobalKeyControl::OnOpenSkilPreviousDown);
    lOn(lActions.InputConsole(), kRelease, &GlobalKeyControl::OnInputConsoleRelease);
    lOn(m_GlobalControls->System().ScreenShot(), kRelease, &GlobalKeyControl::OnScreenShotRelease);
}

// Who listens

bool GlobalKeyControl::IsUIInputState()
{
    // Also refreshes m_CurrentUIBase. With an empty stack it returns before that and leaves the
    // former screen there, so the member may be used only after a true result.
    const UIManager& lManager = UIManager::Instance();
    if (lManager.GetUIStack().empty()) {
        return false;
    }
    m_CurrentUIBase = lManager.GetLastUIBase();
    return bool(m_CurrentUIBase);
}

// Call it only after IsUIInputState has returned true, because m_CurrentUIBase is used without a
// test for null.
bool GlobalKeyControl::IsUIInputCondition() const
{
    return m_CurrentUIBase->IsFullyShown();
}

bool GlobalKeyControl::IsPlayerInputCondition() const
{
    const Ref<UIBase> lTop = UIManager::Instance().GetLastUIBase();
    // A top screen blocks the player as soon as it is visible at all: at alpha 0.1 keys are
    // withheld, at 0 they pass.
    return !CommonGameEngine::Instance().mIsPlayerInputBreak && (!lTop || lTop->CGroup().GetAlpha() <= 0);
}

// The order of the tests matters: IsUIInputState fetches the screen that IsUIInputCondition then
// uses.
Ref<UIBase> GlobalKeyControl::GetListeningScreen()
{
    // While a question fades in, a key must not close the screen that asked it.
    return IsUIInputState() && IsUIInputCondition() && !UIManager::Instance().IsOpening() ? m_CurrentUIBase : nullptr;
}

// Null both when keys may not reach the player and when no player has been set.
Ref<PlayerBase> GlobalKeyControl::GetListeningPlayer() const
{
    return IsPlayerInputCondition() ? m_CurrentPlayerBase : nullptr;
}

// The switches

Ref<Entity> GlobalKeyControl::GetEventSystem()
{
    // The search is repeated for as long as the reference is empty, so an event system that
    // appears later is still found.
    if (!mEventSystem) {
        mEventSystem = World::FindWithTag("EventSystem");
    }
    return mEventSystem;
}

void GlobalKeyControl::SetEventSystem(bool aEnable)
{
    if (const Ref<Entity> lEventSystem = GetEventSystem()) {
        // Switching off always works. Switching on needs the player map enabled, or Init not yet
        // run: after OnDisable, a call with true still sets the event system inactive.
        lEventSystem->SetActive(aEnable && (!m_GlobalControls || m_GlobalControls->Player().enabled()));
    }
}

void GlobalKeyControl::OnEnable()
{
    if (m_GlobalControls) {
        m_GlobalControls->Enable();
    }
    // Has to follow Enable, because SetEventSystem reads whether the player map is enabled and
    // would otherwise keep the event system off.
    SetEventSystem(true);
}

void GlobalKeyControl::OnDisable()
{
    if (m_GlobalControls) {
        m_GlobalControls->Disable();
    }
    SetEventSystem(false);
    // The release of a key that is down now will never be heard.
    if (PlayerBase* lPlayer = m_CurrentPlayerBase.Get()) {
        lPlayer->m_bDoLeft = lPlayer->m_bDoRight = lPlayer->m_bDoUp = lPlayer->m_bDoDown = false;
        // The flags are cleared first so that the axes are refreshed from a player holding no
        // direction.
        RefreshAxes(*lPlayer);
    }
}

// The keys

void GlobalKeyControl::OnDirDown(const Direction& aDirection)
{
    // The press goes to the screen or to the player, never to both. The screen's own answer to the
    // press is ignored.
    if (const Ref<UIBase> lScreen = GetListeningScreen()) {
        (*lScreen.*aDirection.press)();
        lScreen->OnDirButton();
    } else if (const Ref<PlayerBase> lPlayer = GetListeningPlayer()) {
        *lPlayer.*aDirection.flag = true;
        RefreshAxes(*lPlayer);
    }
}

// The player lets go whoever has the keys, so that a direction released under a screen does not stay held.
void GlobalKeyControl::OnDirRelease(const Direction& aDirection)
{
    if (m_CurrentPlayerBase) {
        *m_CurrentPlayerBase.*aDirection.flag = false;
        RefreshAxes(*m_CurrentPlayerBase);
    }
    // Asks anew who listens, so a screen opened while the key was down can get a release without
    // having had the press.
    if (const Ref<UIBase> lScreen = GetListeningScreen()) {
        (*lScreen.*aDirection.release)();
        lScreen->OnDirButtonRelease();
    }
}

void GlobalKeyControl::OnOkDown()
{
    const Ref<UIBase> lScreen = GetListeningScreen();
    // Stored before OnEnterButton, which may close the screen; asking afterwards could miss that
    // the press belonged to it.
    m_bOkPressedOnScreen = bool(lScreen);
    if (lScreen) {
        lScreen->OnEnterButton();
    }
}

void GlobalKeyControl::OnOkRelease()
{
    if (const Ref<UIBase> lScreen = GetListeningScreen()) {
        lScreen->OnEnterButtonRelease();
    } else if (const Ref<PlayerBase> lPlayer = GetListeningPlayer(); lPlayer && !m_bOkPressedOnScreen) {
        // If a press closed a talk, m_bOkPressedOnScreen is true and its release does nothing
        // here. The next press with no screen listening clears it, and that release runs the
        // event.
        lPlayer->RunEvent();
    }
}

void GlobalKeyControl::OnNoDown()
{
    // A true result from OnBackButton means the screen dealt with the key itself; on false the top
    // screen is closed.
    if (const Ref<UIBase> lScreen = GetListeningScreen(); lScreen && !lScreen->OnBackButton()) {
        UiObjectUtility::Instance().CloseLastUI();
    }
    // Tests the condition alone and not for a player, so the setting popup can also open where no
    // player is set.
    if (IsPlayerInputCondition()) {
        UiObjectUtility::Instance().OpenSettingPopup(true);
    }
}

void GlobalKeyControl::OnNoRelease()
{
    if (const Ref<UIBase> lScreen = GetListeningScreen()) {
        lScreen->OnBackButtonRelease();
    }
}

// Opens or closes one kind of screen with the same key. Screen is the type the key may close: with
// SkillsInfo on top, the key for CharStatusBase neither closes it nor opens a second screen over
// it.
template <class Screen>
void GlobalKeyControl::ToggleScreen(void (UiObjectUtility::*aOpen)())
{
    if (const Ref<UIBase> lScreen = GetListeningScreen()) {
        if (lScreen.As<Screen>()) {
            UiObjectUtility::Instance().CloseLastUI();
        }
    } else if (GetListeningPlayer()) {
        // These screens are about the player, and the logo and the title have none.
        (UiObjectUtility::Instance().*aOpen)();
    }
}

void GlobalKeyControl::OnCharStatusDown()
{
    ToggleScreen<CharStatusBase>(&UiObjectUtility::OpenCharStatusPopup);
}

void GlobalKeyControl::OnSkillOpenDown()
{
    ToggleScreen<SkillsInfo>(&UiObjectUtility::OpenSkillsInfoUI);
}

void GlobalKeyControl::OnStatSetupDown()
{
    ToggleScreen<StatUpControl>(&UiObjectUtility::OpenStatUpPopup);
}

// Changing the skill is for the player alone; while a screen has the keys nothing happens.
void GlobalKeyControl::OnOpenSkillNextDown()
{
    if (const Ref<PlayerBase> lPlayer = GetListeningPlayer()) {
        lPlayer->SkillNext();
    }
}

void GlobalKeyControl::OnOpenSkilPreviousDown()
{
    if (const Ref<PlayerBase> lPlayer = GetListeningPlayer()) {
        lPlayer->SkillPrevious();
    }
}

void GlobalKeyControl::OnInputConsoleRelease()
{
    // Needs no player, just that keys are not held back from one.
    if (IsPlayerInputCondition()) {
        UiObjectUtility::Instance().OpenInputTextControl();
    }
}

void GlobalKeyControl::OnScreenShotRelease()
{
    // Does not ask who listens, so it works over any screen while the keyboard is enabled. The
    // time is written with three decimals, 12.5 as 12.500, and so keeps the file names apart.
    Renderer::Get().SaveScreenshot(Files::InDataDir(Format("Screenshot({0:F3}).png", Time::Now())));
}

// The actions without a subscriber

void GlobalKeyControl::OnHorizontal(float aValue) const
{
    if (const Ref<PlayerBase> lPlayer = GetListeningPlayer()) {
        lPlayer->m_fHorizontal = aValue;
    }
}

void GlobalKeyControl::OnVertical(float aValue) const
{
    if (const Ref<PlayerBase> lPlayer = GetListeningPlayer()) {
        lPlayer->m_fVertical = aValue;
    }
}

void GlobalKeyControl::OnJump(float aValue) const
{
    if (const Ref<PlayerBase> lPlayer = GetListeningPlayer()) {
        // A value that stays above 0 does not start another jump while m_bDoJump is set.
        if (aValue > 0 && lPlayer->IsJumpCondition() && !lPlayer->m_bDoJump) {
            lPlayer->DoJump();
        }
        // Stored even when no jump starts, and also for 0, so the player sees the key being let
        // go.
        lPlayer->m_fJumpUpdate = aValue;
    }
}

void GlobalKeyControl::OnDashDown() const
{
    if (const Ref<PlayerBase> lPlayer = GetListeningPlayer()) {
        // Sets a request that is not cleared anywhere in this class.
        lPlayer->m_bDoDash = true;
    }
}

void GlobalKeyControl::OnLeftHandDown()
{
    // A listening screen takes the hand keys first, so the player does not act behind it.
    if (const Ref<UIBase> lScreen = GetListeningScreen()) {
        lScreen->OnLeftHandButton();
    } else if (const Ref<PlayerBase> lPlayer = GetListeningPlayer()) {
        lPlayer->m_bDoLeftHand = true;
    }
}

void GlobalKeyControl::OnRightHandDown()
{
    if (const Ref<UIBase> lScreen = GetListeningScreen()) {
        lScreen->OnRightHandButton();
    } else if (const Ref<PlayerBase> lPlayer = GetListeningPlayer()) {
        lPlayer->m_bDoRightHand = true;
    }
}

void GlobalKeyControl::OnHandToggleDown() const
{
    if (const Ref<PlayerBase> lPlayer = GetListeningPlayer()) {
        lPlayer->DoChangeStance();
    }
}

void GlobalKeyControl::OnQuickSlotDown() const
{
    if (const Ref<PlayerBase> lPlayer = GetListeningPlayer()) {
        lPlayer->UseQuickSlot();
    }
}

} // namespace tumble
