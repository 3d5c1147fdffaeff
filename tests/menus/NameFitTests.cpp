#include "support/FieldTest.h"

#include "data/people/NameGeneratingUtility.h"
#include "menus/library/LibraryRecordUI.h"
#include "menus/library/LibrarySlot.h"
#include "platform/base/Strings.h"
#include "platform/objects/World.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/UiText.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "ui/travel/WorldMapPlayerInfoBase.h"
#include "world/events/EventUtility.h"

namespace tumble {

namespace {

// The names that the name table can make that are hardest to fit in a language: the one of the most characters,
// which a book's spine sets one to a line, and the widest, plain and bold.
std::vector<std::string> HardestNames(eSERVICE_LOCATIONS aLanguage)
{
    const std::vector<NameData>& lRows = NameGeneratingUtility::Instance().GetNameDataList();
    const auto lMost = [&](const LocalText NameData::*aPart, const auto& aMeasure) {
        const auto lBest = std::ranges::max_element(
            lRows, {}, [&](const NameData& aRow) { return aMeasure(InLanguage(aRow.*aPart, aLanguage)); });
        return InLanguage(*lBest.*aPart, aLanguage);
    };
    const auto lName = [&](const auto& aMeasure) {
        const std::string lGiven = lMost(&NameData::mName, aMeasure);
        return lMost(&NameData::mFamilyName, aMeasure) + lGiven + lGiven;
    };
    const auto lCharacters = [](const std::string& aText) { return DecodeUtf8(aText).size(); };
    const auto lWidth = [](bool aBold) {
        return [aBold](const std::string& aText) {
            return TextLayout::Of(aText, {.style = {.bold = aBold}, .rich = false}).size.x;
        };
    };
    std::vector<std::string> lNames{lName(lCharacters), lName(lWidth(false)), lName(lWidth(true))};
    std::ranges::sort(lNames);
    lNames.erase(std::ranges::unique(lNames).begin(), lNames.end());
    return lNames;
}

class NameFit : public FieldTest, public testing::WithParamInterface<eSERVICE_LOCATIONS> {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        // Kept, since the library reads the settings again.
        PlayerDataManager::Instance().m_SettingData.mLanguageCode = GetParam();
        PlayerDataManager::Instance().ApplySettings();
    }

    void Look(const std::string& aWhat)
    {
        Play("frames 2\nunclipped");
        if (const char* lFolder = std::getenv("NAME_FIT_SHOTS")) {
            Play(Format("screenshot {0}/{1}-{2}-{3}.png", lFolder, EnumName(GetParam()), aWhat, m_nName));
        }
    }
    int m_nName = 0;
};

TEST_P(NameFit, TheHardestNamesFitWhereverANameIsShown)
{
    for (const std::string& lName : HardestNames(GetParam())) {
        SCOPED_TRACE(lName);
        Player().SetName(lName);
        UiObjectUtility& lScreens = UiObjectUtility::Instance();

        lScreens.OpenCharStatusPopup();
        Play("until top == CharStatusBase 60");
        Look("status");
        Play("key p\nuntil screens.length == 0 60");

        lScreens.OpenMemberHireUI();
        Play("until top == MemberHireShopMenu 60");
        Look("sheet");
        lScreens.CloseLastUI();
        Play("until screens.length == 0 60");

        lScreens.OpenCharEdit();
        Play("until top == CharEdit 60");
        Look("looks");
        lScreens.CloseLastUI();
        Play("until screens.length == 0 60");

        const auto lRecord = std::make_shared<LibraryData>();
        lRecord->mName = lName;
        lRecord->mContents = Format("King+{0}+-+Result_AttackKing|Farmer+{0}+-+Result_KillGood|", lName);
        lRecord->SetCharInfo(Player());
        EventUtility::Instance().mListLibraryData.assign(3, lRecord);
        Play("tap CommonButtonControl.OpenLibrary\nuntil top == Library 60");
        Look("library");
        for (const Ref<LibrarySlot>& lBook : World::FindAll<LibrarySlot>()) {
            EXPECT_EQ(ReplaceAll(lBook->mName->GetText(), "\n", ""), lName) << "a spine cuts the name short";
        }
        // The question, and the word that the person walks the road again.
        Play("gold 100\ntap LibrarySlot.DoResurrection");
        Step("agree");
        Play("await CommonPopup.SetResultOK");
        Look("reborn");
        Play("tap CommonPopup.SetResultOK\nuntil top == Library 60");
        lScreens.CloseLastUI();
        Play("until screens.length == 0 60");

        LibraryRecordUI::Open(lRecord);
        // The story in whole, with the name of each person struck.
        Play("until top == LibraryRecordUI 60\ntap StoryBox.DoNext");
        Look("journal");
        lScreens.CloseLastUI();
        Play("until screens.length == 0 60");

        // The slots as the save keeps them.
        PlayerDataManager::Instance().SavePlayData();
        Play("open DataLoadMenu\nuntil top == DataLoadMenu 60");
        Look("slots");
        lScreens.CloseLastUI();
        Play("until screens.length == 0 60");
        ++m_nName;
    }
    // The world map tells the name that the slot holds.
    Play("scene WorldMapScene\nuntil scene == WorldMapScene 600\nuntil idle == true 600");
    for (const std::string& lName : HardestNames(GetParam())) {
        SCOPED_TRACE(lName);
        PlayerDataManager::Instance().GetCurrentSaveData().mObjectData.mName = lName;
        for (const Ref<WorldMapPlayerInfoBase>& lPanel : World::FindAll<WorldMapPlayerInfoBase>()) {
            lPanel->DataInit();
        }
        Look("map");
        ++m_nName;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, NameFit, testing::Values(eSERVICE_LOCATIONS::KOR, eSERVICE_LOCATIONS::ENG),
                         [](const auto& aInfo) { return std::string(EnumName(aInfo.param)); });

} // namespace

} // namespace tumble
