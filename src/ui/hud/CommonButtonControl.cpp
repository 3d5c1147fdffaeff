/*
 * Passes button clicks on to UiObjectUtility, which opens and closes the screens, and runs an
 * optional blink on the button's icon. Items take two steps: the click only announces the item,
 * and the popup's callback then calls the method that applies it. The blink is a routine that
 * OnFirstFrame and OnEnable both ask for through StartBlink, which lets one run at a time.
 */
#include "ui/hud/CommonButtonControl.h"

#include "actors/player/PlayerBase.h"
#include "combat/ball/BallObject.h"
#include "combat/ball/ShotControlUI.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/audio/FxManager.h"
#include "data/ConstStringsManager.h"
#include "data/items/ItemDataList.h"
#include "data/items/ShopMenu.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiImage.h"
#include "services/GPGSUtility.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

namespace {

// How long each colour stays; with two colours a full cycle takes one second.
constexpr float kBlinkSeconds = 0.5F;

UiObjectUtility& Launcher()
{
    return UiObjectUtility::Instance();
}

// Says that the item is about to be used, and uses it when the player agrees.
void AnnounceItem(int aItemIndex, VoidType aUse)
{
    // The index has to be one that the item list knows, since its item is used without a check.
    const std::string lName = ItemDataList::Instance().IndexToItem(aItemIndex)->GetCurrentLocalName();
    Launcher().OpenOkPopup(Format(ConstString("ItemApply"), lName), ConstString("Ok"), std::move(aUse), false, {},
                           true);
}

} // namespace

void CommonButtonControl::Describe(TypeBuilder<CommonButtonControl>& aType)
{
    // These strings are the names that templates bind to, so renaming a C++ method does not call
    // for a new string, while changing a string cuts off the templates that use it.
    aType.Field("mMainIcon", &CommonButtonControl::mMainIcon)
        .Field("mBlinkType", &CommonButtonControl::mBlinkType)
        .Field("mColor", &CommonButtonControl::mColor)
        .Method("OpenSettingPopup", &CommonButtonControl::OpenSettingPopup)
        .Method("OpenCharStatusPopup", &CommonButtonControl::OpenCharStatusPopup)
        .Method("OpenShopMenu", &CommonButtonControl::OpenShopMenu)
        .Method("OpenStatUpPopup", &CommonButtonControl::OpenStatUpPopup)
        .Method("OpenSkillsInfoUI", &CommonButtonControl::OpenSkillsInfoUI)
        .Method("OpenRankingUI", &CommonButtonControl::OpenRankingUI)
        .Method("OpenLibrary", &CommonButtonControl::OpenLibrary)
        .Method("OnTutorialPage", &CommonButtonControl::OnTutorialPage)
        .Method("OnClose", &CommonButtonControl::OnClose)
        .Method("OnDebugClose", &CommonButtonControl::OnDebugClose)
        .Method("DoBallStop", &CommonButtonControl::DoBallStop)
        .Method("OnGoogleLogin", &CommonButtonControl::OnGoogleLogin)
        .Method("OpenCharEdit", &CommonButtonControl::OpenCharEdit)
        .Method("CharEditApply", &CommonButtonControl::CharEditApply)
        .Method("OnUsePerfectShock", &CommonButtonControl::OnUsePerfectShock)
        .Method("ItemPerfectLineApply", &CommonButtonControl::ItemPerfectLineApply)
        .Method("OnAppearanceChangeADPlay", &CommonButtonControl::OnAppearanceChangeADPlay)
        .Method("OnDebugClear", &CommonButtonControl::OnDebugClear)
        .Method("OpenConsole", &CommonButtonControl::OpenConsole);
}

void CommonButtonControl::OnFirstFrame()
{
    // Set before StartBlink, which refuses to run until then. An OnEnable that comes ahead of the
    // first frame therefore starts nothing, and later ones do.
    m_bStarted = true;
    StartBlink();
}

void CommonButtonControl::OnEnable()
{
    StartBlink();
}

void CommonButtonControl::StartBlink()
{
    // The check for a running routine keeps two blinks from setting the colour of the same icon in
    // turn.
    if (m_bStarted && mBlinkType && !IsRoutineRunning(m_Blink)) {
        m_Blink = StartRoutine(DoColorUpdate());
    }
}

Routine CommonButtonControl::DoColorUpdate()
{
    // Without an icon or colours the routine ends at once, which also keeps the remainder below
    // from dividing by zero. With three colours the indices run 0, 1, 2, 0, and a restarted blink
    // begins again at the first.
    for (std::size_t i = 0; mMainIcon && !mColor.empty(); ++i) {
        mMainIcon->SetColor(mColor[i % mColor.size()]);
        co_await GameSeconds{kBlinkSeconds};
    }
}

void CommonButtonControl::OpenSettingPopup()
{
    Launcher().OpenSettingPopup(true);
}

void CommonButtonControl::OpenCharStatusPopup()
{
    Launcher().OpenCharStatusPopup();
}

void CommonButtonControl::OpenShopMenu()
{
    Launcher().OpenShopPopup(ShopMenu::Instance().GetShopMenuIndex(0));
}

void CommonButtonControl::OpenStatUpPopup()
{
    Launcher().OpenStatUpPopup();
}

void CommonButtonControl::OpenSkillsInfoUI()
{
    Launcher().OpenSkillsInfoUI();
}

void CommonButtonControl::OpenRankingUI()
{
    Launcher().OpenWorldRanking();
}

void CommonButtonControl::OpenLibrary()
{
    Launcher().OpenLibrary();
}

void CommonButtonControl::OnTutorialPage()
{
    Launcher().OpenTutorialHelp();
}

void CommonButtonControl::OnClose()
{
    Launcher().CloseLastUI();
}

void CommonButtonControl::OnDebugClose()
{
    Launcher().ToggleLogprinter();
}

// The second step of OpenCharEdit. Called directly, it opens the editor without the announcement.
void CommonButtonControl::CharEditApply()
{
    Launcher().OpenCharEdit();
}

void CommonButtonControl::OpenCharEdit()
{
    // The popup is answered after this method has returned, so the callback holds a Ref to the
    // button and not a bare pointer.
    AnnounceItem(GlobalStatic::ITEM_INDEX_APPEARANCE_CHANGE, [lSelf = Ref(*this)] { lSelf->CharEditApply(); });
}

void CommonButtonControl::OnUsePerfectShock()
{
    // While perfect mode is on, the player gets only a notice, and no second item is used.
    if (Launcher().GetShotControlUI()->mIsPerfectMode) {
        Launcher().OpenOkPopup(ConstString("AlreadyItem"), ConstString("Ok"), eEVENT::NONE, false, {}, true);
    } else {
        AnnounceItem(GlobalStatic::ITEM_INDEX_PERPECT_LINE, [lSelf = Ref(*this)] { lSelf->ItemPerfectLineApply(); });
    }
}

void CommonButtonControl::ItemPerfectLineApply()
{
    // This is the flag that OnUsePerfectShock tests, so the next click finds the item already in
    // force.
    Launcher().GetShotControlUI()->mIsPerfectMode = true;
    CommonObjectUtility::Instance().GetPlayerBase()->UsingItemFromIndex(GlobalStatic::ITEM_INDEX_PERPECT_LINE, 1);
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::HEAL);
}

void CommonButtonControl::DoBallStop()
{
    const Ref<ShotControlUI> lShot = Launcher().GetShotControlUI();
    // Nothing happens once the game has ended or when there is no ball. Otherwise the ball is only
    // marked here; this method does not stop it itself.
    if (CommonGameEngine::Instance().mGameShotState != eSHOT_STATE::GAME_END && lShot && lShot->mBallObject) {
        lShot->mBallObject->mAbsoluteGameOver = true;
    }
}

void CommonButtonControl::OnGoogleLogin()
{
    // The login is tried first, and its button is hidden only if DoLogin returns true, so after a
    // false result the player can press it again.
    if (GPGSUtility::Instance().DoLogin() && Launcher().mLoginbutton) {
        Launcher().mLoginbutton->SetActive(false);
    }
}

} // namespace tumble
