/*
 * Runs the title menu: when it fades in, it registers itself with UiObjectUtility, selects slot 0
 * and finds out whether there is a game to continue. SetTitleText keeps the answer in a flag that
 * GAME_START reads later, so that the button's text and its action agree. Starting, creating,
 * opening the settings and leaving do nothing until the fade-in has ended, while the library and
 * the ranking open at any time.
 */
#include "ui/screens/TitleControl.h"

#include "core/audio/FxManager.h"
#include "data/ConstStringsManager.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventUtility.h"
#include "world/rules/Leaving.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {

namespace {

// A missing fade object counts as not faded in, so GAME_CREATE can use mCurrentFadeEventObject
// after this test without another check.
bool HasFadedIn()
{
    const Ref<FadeEventObject> lFade = EventUtility::Instance().mCurrentFadeEventObject;
    return lFade && lFade->m_eFadeState == eFADE_STATE::END_IN;
}

void PlayClick()
{
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::UI_BUTTON_OK);
}

} // namespace

void TitleControl::Describe(TypeBuilder<TitleControl>& aType)
{
    aType.Base<UIBase>()
        .Field("mTextGameStart", &TitleControl::mTextGameStart)
        .Field("mCreateButton", &TitleControl::mCreateButton)
        .Method("GAME_START", &TitleControl::GAME_START)
        .Method("GAME_CREATE", &TitleControl::GAME_CREATE)
        .Method("GAME_SETTING", &TitleControl::GAME_SETTING)
        .Method("GAME_LIBRARY", &TitleControl::GAME_LIBRARY)
        .Method("GAME_RANKING", &TitleControl::GAME_RANKING)
        .Method("GAME_EXIT", &TitleControl::GAME_EXIT);
}

void TitleControl::OnFadeInStart()
{
    // Through this reference the settings popup redraws the menu after a change of language.
    UiObjectUtility::Instance().mTitleControl = this;
    UIBase::OnFadeInStart();
    SetTitleText();
}

void TitleControl::OnExit()
{
    Forget(UiObjectUtility::Instance().mTitleControl);
}

void TitleControl::SetTitleText()
{
    PlayerDataManager& lData = PlayerDataManager::Instance();
    lData.mCurrentSlotNumber = 0;
    mIsContinueMode = lData.HasGameToContinue();
    mTextGameStart->SetText(ConstString(mIsContinueMode ? "continue" : "gamestart"));
    mCreateButton->SetActive(!mIsContinueMode);
}

void TitleControl::GAME_START()
{
    if (HasFadedIn()) {
        // Relies on the flag from the last SetTitleText, so a save that appears or goes while the
        // menu is open needs a refresh first.
        EventUtility::Instance().DoEvent(mIsContinueMode ? eEVENT::GAME_LOAD : eEVENT::GAME_START);
        PlayClick();
        UiObjectUtility::Instance().CloseLastUI();
    }
}

void TitleControl::GAME_CREATE()
{
    if (HasFadedIn()) {
        EventUtility::Instance().mCurrentFadeEventObject->MoveSceneWithFade("CharCreateScene");
        UiObjectUtility::Instance().CloseLastUI();
    }
}

void TitleControl::GAME_SETTING()
{
    if (HasFadedIn()) {
        UiObjectUtility::Instance().OpenSettingPopup(false);
        PlayClick();
    }
}

void TitleControl::GAME_LIBRARY()
{
    UiObjectUtility::Instance().OpenLibrary();
    PlayClick();
}

void TitleControl::GAME_RANKING()
{
    PlayClick();
    UiObjectUtility::Instance().OpenWorldRanking();
}

void TitleControl::GAME_EXIT()
{
    if (HasFadedIn()) {
        PlayClick();
        Leaving::LeaveGame();
    }
}

bool TitleControl::OnEnterButton()
{
    InvokeSelectObject();
    return true;
}

} // namespace tumble
