/*
 * Checks the wording of coin amounts and of the trainer's buttons in Korean and English. The
 * fixture sets the language from the test parameter, and the tests open real screens and look for
 * the expected words on them.
 */
#include "support/FieldTest.h"

#include "data/ConstStringsManager.h"
#include "data/Language.h"
#include "menus/skills/SkillsTrainShop.h"
#include "platform/base/Strings.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "world/rules/Purse.h"

namespace tumble {

namespace {

class Words : public FieldTestInLanguage {
protected:
    static std::string InPlayersLanguage(const LocalText& aText) { return InLanguage(aText, GetParam()); }
};

TEST_P(Words, AnAmountOfCoinsReadsOneWayInEveryPurse)
{
    const std::pair<long long, LocalText> lCases[] = {
        {0, {"0냥", "0 coins"}},
        {1, {"1냥", "1 coin"}},
        {2, {"2냥", "2 coins"}},
        {999, {"999냥", "999 coins"}},
        {1000, {"1,000냥", "1,000 coins"}},
        {1988000, {"1,988,000냥", "1,988,000 coins"}},
    };
    for (const auto& [lCoins, lText] : lCases) {
        EXPECT_EQ(CoinsText(lCoins), InPlayersLanguage(lText));
    }

    const std::string lPurse = InPlayersLanguage({"주머니: 1,988,000냥", "Purse: 1,988,000 coins"});
    // The command adds to the purse, so only the difference from what the player already has is
    // given. The shop and the library must then both show exactly 1,988,000.
    Play(Format("gold {0}", 1988000 - Player().GetGold()));
    UiObjectUtility::Instance().OpenShopPopup(std::vector{1000});
    Play(Format("until top == ShopBase 60\nsee \"{0}\" 5", lPurse));
    UiObjectUtility::Instance().CloseLastUI();
    Play(Format(
        "until screens.length == 0 60\ntap CommonButtonControl.OpenLibrary\nuntil top == Library 60\nsee \"{0}\" "
        "5",
        lPurse));
}

TEST_P(Words, TheTrainerSaysWhichSkillIsKnown)
{
    const int lKnown = PlayerDataManager::Instance().GetListPlayerHavingSkillIndex().at(0);
    // Any index but the known one will do, so 1 is used unless it is taken. A new player must not
    // know it as well, or slot 1 would show the wrong caption.
    const int lNew = lKnown == 1 ? 2 : 1;
    UiObjectUtility::Instance().OpenTrainerSkillsInfoUI({lKnown, lNew});
    Play("until top == SkillsTrainShop 60\nframes 5");
    SkillsTrainShop& lTrainer = *UiObjectUtility::Instance().mCurrentSkillTrainerBase;
    // The slots follow the order of the list passed above: the known skill is 0, the new one 1.
    const std::pair<int, std::string> lCases[] = {{0, ConstString("Trainer_Known")}, {1, ConstString("Trainer_Learn")}};
    for (const auto& [lSlot, lCaption] : lCases) {
        lTrainer.SetSelectedSlotNumber(lSlot);
        Play(Format("frames 2\nsee \"{0}\" 1\nunclipped", lCaption));
    }
}

// Each test runs once for each language, and the name of the enum value becomes part of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Languages, Words, testing::Values(eSERVICE_LOCATIONS::KOR, eSERVICE_LOCATIONS::ENG),
                         [](const auto& aInfo) { return std::string(EnumName(aInfo.param)); });

} // namespace

} // namespace tumble
