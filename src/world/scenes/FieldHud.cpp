/*
 * Builds the in-game HUD from templates and leaves most of the pieces in UiObjectUtility, where
 * SwitchItemButtons and other code find them. The three placing methods are separate, so a field
 * can choose its pieces. SwitchItemButtons works on two buttons that PlaceAll makes, and passes
 * over them while they do not exist.
 */
#include "world/scenes/FieldHud.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/resources/DynamicBatchUtility.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

namespace {

const std::string kTemplateFolder = "Game/Gui/Prefabs/";

// The name serves twice: as the name of the piece and as that of its template in the folder.
Ref<Entity> Place(const std::string& aName, float aX, float aY)
{
    return UiObjectUtility::Instance().SetGameUIButtons(aName, kTemplateFolder + aName, {}, Vec2(aX, aY), true);
}

// For a panel that stretches over its part of the picture.
Ref<Entity> Spread(const Ref<Entity>& aPanel)
{
    return UiObjectUtility::Instance().BatchUIRoot(aPanel, Vec2(0, 0), Vec3(1, 1, 1), Vec3(0, 0, 0), Vec2(1, 1));
}

void SwitchItemButton(const Ref<Entity>& aButton, int aItemIndex)
{
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    // A slot of -1 means the item is not carried. With the item in slot 0 the button shows before
    // the shot and goes once the state changes; without a player it stays hidden.
    const bool lUsable = lPlayer && lPlayer->GetInventorySlot(aItemIndex) != -1 &&
                         CommonGameEngine::Instance().mGameShotState == eSHOT_STATE::BEFORE_SHOT;
    if (aButton && aButton->IsActiveSelf() != lUsable) {
        aButton->SetActive(lUsable);
    }
}

} // namespace

void FieldHud::PlaceMainControl()
{
    UiObjectUtility::Instance().mMainControlUI = Place(GlobalStatic::UI_IN_GAME_MAIN_CONTROL, 25, 25);
}

void FieldHud::PlaceAll()
{
    UiObjectUtility& lUi = UiObjectUtility::Instance();
    const std::string lNotices = "ItemGetNoticePanel";
    lUi.mItemNoticeObject =
        Spread(DynamicBatchUtility::Instance().BatchingResource(kTemplateFolder + lNotices, Vec3(0, 0, 0), lNotices));

    // The buttons keep a spacing of 60: -25, -85 and -145, or 25, 85 and 145 on the shop's side.
    lUi.mCharStatusButton = Place(GlobalStatic::UI_IN_GAME_STATUS_BUTTON, -85, -25);
    lUi.mSettingButton = Place(GlobalStatic::UI_IN_GAME_SETTING_BUTTON, -25, -85);
    lUi.mRankingButton = Place(GlobalStatic::UI_IN_GAME_RANKING_BUTTON, -25, -145);
    lUi.mStatUpButton = Place(GlobalStatic::UI_IN_GAME_STAT_UP_BUTTON, -85, -85);
    lUi.mLibraryButton = Place(GlobalStatic::UI_IN_GAME_LIBRARY_BUTTON, -25, -25);
    Place(GlobalStatic::UI_IN_GAME_SHOT_CONTROL, -25, 25);
    Place(GlobalStatic::UI_IN_GAME_BALL_LIFE_END_BUTTON, -25, 105);
    // With the time display set to none the panel is not made, and mTimeUI is left as it was.
    if (PlayerDataManager::Instance().m_SettingData.mTimeUIType != eTIME_UI::TIME_UI_NONE) {
        lUi.mTimeUI = Spread(Place(GlobalStatic::UI_IN_GAME_ETC_UI_CONTROL, 0, 0));
    }
    lUi.mShopButton = Place(GlobalStatic::UI_IN_GAME_SHOP_BUTTON, 25, -25);
    lUi.mADButton = Place(GlobalStatic::UI_IN_GAME_AD_BUTTON, 85, -25);
    lUi.mChangeAppearanceButton = Place(GlobalStatic::UI_IN_GAME_APPEARANCE_CHANGE_BUTTON, 145, -25);
    lUi.mPerfectShockButton = Place(GlobalStatic::UI_IN_GAME_PERFECT_SHOCK_BUTTON, -145, -25);
    lUi.InitializeGuageBar();
}

void FieldHud::PlaceHelpButton()
{
    // Takes the same spot, (-25, -85), that PlaceAll gives the setting button.
    UiObjectUtility::Instance().mHelpButton = Place(GlobalStatic::UI_IN_GAME_HELP_BUTTON, -25, -85);
}

void FieldHud::SwitchItemButtons()
{
    const UiObjectUtility& lUi = UiObjectUtility::Instance();
    SwitchItemButton(lUi.mChangeAppearanceButton, GlobalStatic::ITEM_INDEX_APPEARANCE_CHANGE);
    SwitchItemButton(lUi.mPerfectShockButton, GlobalStatic::ITEM_INDEX_PERPECT_LINE);
}

} // namespace tumble
