/*
 * Puts the texts of the data tables on their screens one after another and lets "unclipped" look
 * for text that is cut off. Each test opens its screen once and then changes what it shows by
 * calling the screen directly, which spares a walk through the game for every row. The suite runs
 * once in Korean and once in English.
 */
#include "support/FieldTest.h"

#include "data/items/ItemDataList.h"
#include "data/results/ResultStringManager.h"
#include "data/skills/SkillData.h"
#include "menus/items/NpcInventory.h"
#include "menus/library/LibraryRecordUI.h"
#include "menus/skills/SkillsTrainShop.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

namespace {

// Whatever the tables hold has to fit the screen that shows it.
class TextFit : public FieldTest, public testing::WithParamInterface<eSERVICE_LOCATIONS> {
protected:
    void SetUp() override
    {
        // The language is set after the common set-up but before a test opens its screen, so that
        // the screen is built in that language.
        FieldTest::SetUp();
        PlayerDataManager::Instance().m_SettingData.mLanguageCode = GetParam();
    }
};

TEST_P(TextFit, EveryItemInTheShopsNarrowTooltip)
{
    std::vector<int> lGoods;
    for (const auto& lItem : ItemDataList::Instance().GetItemData()) {
        lGoods.push_back(lItem->m_nIndex);
    }
    UiObjectUtility::Instance().OpenShopPopup(lGoods);
    Play("until top == ShopBase 60");
    NpcInventory& lShelf = *UiObjectUtility::Instance().GetShopNPCInventory();
    for (int lRow = 0; lRow < std::ssize(lGoods); ++lRow) {
        // The shelf lists the goods in the order they were handed over, so a row here is a place
        // in lGoods. The row has to be chosen before the tooltip is filled from it.
        lShelf.SetSelectedSlotNumber(lRow);
        lShelf.SetSelectedItemInfo();
        Play("unclipped");
    }
}

TEST_P(TextFit, EverySkill)
{
    UiObjectUtility::Instance().OpenTrainerSkillsInfoUI({0});
    Play("until top == SkillsTrainShop 60");
    for (const auto& lSkill : SkillData::Instance().GetSkillData()) {
        // The trainer was opened with skill 0 alone; the page is handed the others directly,
        // whether or not he teaches them.
        UiObjectUtility::Instance().mCurrentSkillTrainerBase->ShowSkill(*lSkill);
        Play("unclipped");
    }
}

TEST_P(TextFit, EveryTitleInTheJournal)
{
    const auto lRecord = std::make_shared<LibraryData>();
    lRecord->mName = Player().GetName();
    lRecord->mPassingTime = 1234567;
    lRecord->SetCharInfo(Player());
    LibraryRecordUI::Open(lRecord);
    Play("until top == LibraryRecordUI 60");
    for (const FameStringData& lFame : ResultStringManager::Instance().mListFameStringData) {
        for (const MoralStringData& lMoral : ResultStringManager::Instance().mListMoralStringData) {
            lRecord->mResultFame = lFame.mFame;
            lRecord->mResultMoral = lMoral.mMoral;
            // The record is shared and changed in place, so the page must be given it again to
            // show the new titles. With 3 rows of fame and 4 of morals this would make 12 pages.
            UiObjectUtility::Instance().mCurrentLibraryRecordUI->SetLibraryData(lRecord);
            Play("unclipped");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, testing::Values(eSERVICE_LOCATIONS::KOR, eSERVICE_LOCATIONS::ENG),
                         [](const auto& aInfo) { return std::string(EnumName(aInfo.param)); });

} // namespace

} // namespace tumble
