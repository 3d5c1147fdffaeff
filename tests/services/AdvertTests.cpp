/*
 * Tests the free draw that is earned by watching an advert. The cool-down test stores a time in
 * the current slot's preferences, has AdmobUtility load it and looks at the seconds left. The
 * others drive a running field by play scripts and change the shared AdmobUtility or the settings
 * under it.
 */
#include "platform/base/Clock.h"
#include "platform/objects/World.h"
#include "platform/ui/UiText.h"
#include "save/EncryptedPlayerPrefs.h"
#include "services/ADbutton.h"
#include "services/AdmobUtility.h"
#include "support/FieldTest.h"
#include "support/TablesTest.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

namespace {

using CoolDown = TablesTest;

TEST_F(CoolDown, IsRestoredFromTheTimeOfTheLastReward)
{
    const auto lAgo = [](double aSeconds) { return DateTime{Clock::Now().seconds - aSeconds}.Write(); };
    // A reward starts 300 seconds of waiting: 120 seconds ago leaves 300 - 120 = 180, and 9000 ago
    // leaves nothing. A time 9000 seconds ahead, as after a clock was set back, gives 300 and not
    // 9300, and a text that is no time gives 0.
    const std::pair<std::string, double> lCases[] = {
        {lAgo(120), 180}, {lAgo(9000), 0}, {lAgo(-9000), 300}, {"at cockcrow", 0}};
    for (const auto& [lStored, lRemaining] : lCases) {
        EncryptedPlayerPrefs::SetStringCurrentSlot("AD_Reset_Remain_Time_", lStored);
        AdmobUtility::Instance().LoadLastADPlayTime();
        EXPECT_NEAR(AdmobUtility::Instance().mADRemainSec, lRemaining, 1) << lStored;
    }
}

using Adverts = FieldTest;

TEST_F(Adverts, OneThatFailsToLoadSaysSoAndCanBeTriedAgain)
{
    AdmobUtility& lAdverts = AdmobUtility::Instance();
    const std::string lUnit = std::exchange(lAdverts.mRewardUnitID, "Game/Gui/Adverts/Unsold");
    lAdverts.SetupRewardedAd();
    Play("see bill-poster 60\nexpect timeScale == 0");
    Step("agree");
    Play("expect screens.length == 0");
    // No reward was given, so no cool-down may begin, or the second try below would be kept
    // waiting.
    EXPECT_EQ(lAdverts.mADRemainSec, 0);

    // The first press only starts the new load.
    lAdverts.mRewardUnitID = lUnit;
    Play("tap ADbutton.OnADPlay\nframes 5\ntap ADbutton.OnADPlay\nuntil top == RandomizeItemPopup 400");
}

// Game time stands while the settings are open, and the blink with it; its caption changes language all the same.
TEST_F(Adverts, TheOfferSpeaksTheLanguageJustChosen)
{
    const Ref<UiText> lCaption = World::FindAll<ADbutton>().at(0)->mText;
    Play("see \"Free draw\" 120");
    UiObjectUtility::Instance().OpenSettingPopup(false);
    Play("await SettingPopup.OnLanguageUp\ntap SettingPopup.OnLanguageUp\nframes 2");
    ASSERT_EQ(GetCurrentLanguage(), eSERVICE_LOCATIONS::KOR);
    EXPECT_EQ(lCaption->GetText(), "공짜 뽑기");
}

} // namespace

} // namespace tumble
