/*
 * Button names arrive at GamePadDownEvent and GamePadUpEvent, which turn them into flags and calls
 * on the player. A press is dropped when there is no player or the pad is not live, whereas a
 * release first clears what its press held and tests the pad afterwards. The direction buttons set
 * a pair of flags from which the player's axes are refreshed. Button A works through
 * m_bJumpButton, which OnFrame reads to move the Jump axis a little each frame.
 */
#include "ui/input/GamePadButtons.h"

#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "platform/objects/TypeBuilder.h"
#include "ui/UiObjectUtility.h"
#include "ui/input/PlayerAxes.h"
#include "world/events/EventUtility.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {

namespace {

// Steps per frame, not per second: a full rise from 0 to 1 takes about 20 frames and a full fall
// about 10.
constexpr float kJumpAxisRise = 0.05F;
constexpr float kJumpAxisFall = 0.1F;

// The pad is live in the state INGAME while no fade object holds the screen faded out. Having no
// fade object at all counts as no fade.
bool IsPadLive()
{
    const Ref<FadeEventObject> lFade = EventUtility::Instance().mCurrentFadeEventObject;
    return !(lFade && lFade->IsFadeOutHold()) && CommonGameEngine::Instance().mGameState == eGAME_STATE::INGAME;
}

} // namespace

void GamePadButtons::Describe(TypeBuilder<GamePadButtons>& aType)
{
    aType.Method("GamePadDownEvent", &GamePadButtons::GamePadDownEvent)
        .Method("GamePadUpEvent", &GamePadButtons::GamePadUpEvent);
}

// The child may be missing, so OnFrame tests m_Search before using it.
void GamePadButtons::OnCreate()
{
    m_Search = GetEntity().FindChild(GlobalStatic::GAME_PAD_BUTTON_EVENT);
}

void GamePadButtons::OnFrame()
{
    if (m_Search) {
        m_Search->SetActive(bool(EventUtility::Instance().mCurrentEventObject));
    }
    // From 0.5 a held button gives 0.55 and a released one 0.4. The clamp stops the value at 0 and
    // 1, so a long hold does not delay the fall.
    m_fJumpAxis = Clamp01(m_fJumpAxis + (m_bJumpButton ? kJumpAxisRise : -kJumpAxisFall));
    Input::SetAxis("Jump", m_fJumpAxis);
}

void GamePadButtons::GamePadDownEvent(std::string_view aEventString)
{
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    if (!lPlayer || !IsPadLive()) {
        return;
    }
    if (aEventString == GlobalStatic::GAME_PAD_BUTTON_RIGHT || aEventString == GlobalStatic::GAME_PAD_BUTTON_LEFT) {
        LogManager::PushString(Format("Press {0}", aEventString));
        // The later press wins: pressing right while left is held sets m_bDoRight and clears
        // m_bDoLeft, so both are never set from here.
        lPlayer->m_bDoRight = aEventString == GlobalStatic::GAME_PAD_BUTTON_RIGHT;
        lPlayer->m_bDoLeft = !lPlayer->m_bDoRight;
        // Comes last, because RefreshAxes is given nothing but the player and needs the new flags
        // in place.
        RefreshAxes(*lPlayer);
    } else if (!UiObjectUtility::Instance().mCurrentStoryBox) {
        // An open story box blocks the action buttons, but not the two directions above.
        PressAction(*lPlayer, aEventString);
    }
}

void GamePadButtons::PressAction(PlayerBase& aPlayer, std::string_view aButton)
{
    const bool lKnown = aButton == GlobalStatic::GAME_PAD_BUTTON_A || aButton == GlobalStatic::GAME_PAD_BUTTON_B ||
                        aButton == GlobalStatic::GAME_PAD_BUTTON_X || aButton == GlobalStatic::GAME_PAD_BUTTON_Y;
    if (lKnown) {
        LogManager::PushString(Format("Press {0}", aButton));
    }
    // A press of A that fails the jump condition is still logged, but leaves m_bJumpButton alone,
    // so the axis does not start to rise.
    if (aButton == GlobalStatic::GAME_PAD_BUTTON_A && aPlayer.IsJumpCondition()) {
        m_bJumpButton = true;
        aPlayer.DoJump();
    } else if (aButton == GlobalStatic::GAME_PAD_BUTTON_B) {
        aPlayer.m_bDoRightHand = true;
    } else if (aButton == GlobalStatic::GAME_PAD_BUTTON_X) {
        aPlayer.m_bDoLeftHand = true;
    } else if (aButton == GlobalStatic::GAME_PAD_BUTTON_Y) {
        aPlayer.m_bDoDash = true;
    }
}

void GamePadButtons::GamePadUpEvent(std::string_view aEventString)
{
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    if (!lPlayer) {
        return;
    }
    // Letting go counts also during a fade, or the button would stay held afterwards.
    ReleaseHeld(*lPlayer, aEventString);
    if (!IsPadLive()) {
        return;
    }
    // Quick slot, event and special act when the button is let go; the remaining names have had
    // their effect in ReleaseHeld and are just logged.
    const std::string lLine = Format("Release {0}", aEventString);
    if (aEventString == GlobalStatic::GAME_PAD_BUTTON_QUICK_SLOT) {
        LogManager::PushString(lLine);
        lPlayer->UseQuickSlot();
    } else if (aEventString == GlobalStatic::GAME_PAD_BUTTON_EVENT) {
        lPlayer->RunEvent();
        LogManager::PushString(lLine);
    } else if (aEventString == GlobalStatic::GAME_PAD_BUTTON_SPECIAL) {
        LogManager::PushString(lLine);
        lPlayer->DoChangeStance();
    } else if (aEventString == GlobalStatic::GAME_PAD_BUTTON_RIGHT ||
               aEventString == GlobalStatic::GAME_PAD_BUTTON_LEFT || aEventString == GlobalStatic::GAME_PAD_BUTTON_A ||
               aEventString == GlobalStatic::GAME_PAD_BUTTON_B || aEventString == GlobalStatic::GAME_PAD_BUTTON_X ||
               aEventString == GlobalStatic::GAME_PAD_BUTTON_Y) {
        LogManager::PushString(lLine);
    }
}

// Undoes what PressAction and the direction branch set. Y has no branch, so letting go of it does
// not withdraw the dash request.
void GamePadButtons::ReleaseHeld(PlayerBase& aPlayer, std::string_view aButton)
{
    if (aButton == GlobalStatic::GAME_PAD_BUTTON_RIGHT) {
        aPlayer.m_bDoRight = false;
    } else if (aButton == GlobalStatic::GAME_PAD_BUTTON_LEFT) {
        aPlayer.m_bDoLeft = false;
    } else if (aButton == GlobalStatic::GAME_PAD_BUTTON_A) {
        m_bJumpButton = false;
    } else if (aButton == GlobalStatic::GAME_PAD_BUTTON_B) {
        aPlayer.m_bDoRightHand = false;
    } else if (aButton == GlobalStatic::GAME_PAD_BUTTON_X) {
        aPlayer.GuardRelease();
        aPlayer.m_bDoLeftHand = false;
    }
    RefreshAxes(aPlayer);
}

} // namespace tumble
