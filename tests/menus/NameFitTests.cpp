#include "support/FieldTest.h"

#include "core/GlobalStatic.h"
#include "data/ConstStringsManager.h"
#include "data/people/NameGeneratingUtility.h"
#include "menus/library/LibraryRecordUI.h"
#include "menus/library/LibrarySlot.h"
#include "platform/base/Strings.h"
#include "platform/objects/World.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiInputField.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "ui/dialogs/InputTextControlBase.h"
#include "ui/travel/WorldMapPlayerInfoBase.h"
#include "world/events/EventUtility.h"

namespace tumble {

namespace {

const auto kWidth = [](bool aBold) {
    return [aBold](const std::string& aText) {
        return TextLayout::Of(aText, {.style = {.bold = aBold}, .rich = false}).size.x;
    };
};

// The names that a player can type that are hardest to fit: as many letters as a name field takes, of the widest
// letter on a keyboard, and of Hangul.
std::vector<std::string> TypedNames()
{
    std::vector<std::string> lNames;
    for (const auto& [lFirst, lLast] : {std::pair{U'!', U'~'}, std::pair{U'가', U'힣'}}) {
        std::u32string lWidest(1, lFirst);
        for (std::u32string lCode(1, lFirst); lCode[0] <= lLast; ++lCode[0]) {
            if (kWidth(true)(EncodeUtf8(lCode)) > kWidth(true)(EncodeUtf8(lWidest))) {
                lWidest = lCode;
            }
        }
        lNames.push_back(EncodeUtf8(std::u32string(GlobalStatic::MAX_NAME_LETTERS, lWidest[0])));
    }
    return lNames;
}

// The names that the name table can make that are hardest to fit in a language: the one of the most characters,
// which a book's spine sets one to a line, and the widest, plain and bold; then the typed ones.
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
    std::vector<std::string> lNames{lName(lCharacters), lName(kWidth(false)), lName(kWidth(true))};
    std::ranges::sort(lNames);
    lNames.erase(std::ranges::unique(lNames).begin(), lNames.end());
    // No name that the table makes is longer than a field takes.
    for (const std::string& lMade : lNames) {
        EXPECT_LE(DecodeUtf8(lMade).size(), std::size_t(GlobalStatic::MAX_NAME_LETTERS)) << lMade;
    }
    std::ranges::copy(TypedNames(), std::back_inserter(lNames));
    return lNames;
}

class NameFit : public FieldTestInLanguage {
protected:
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
        // The question before a book is sold.
        Play("tap LibrarySlot.DoDelete\nawait CommonPopup.SetResultCancel");
        Look("sell");
        Play("tap CommonPopup.SetResultCancel\nuntil top == Library 60");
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

// The two fields that take a name take as many letters, and refuse one with letters that cannot be drawn.
class NameField : public PlayTest {
protected:
    // Emoji, Arabic and Thai, after letters that are drawn.
    static constexpr std::array kUndrawn{"Kim 😀", "Kim سلام", "Kim สวัสดี"};
};

TEST_F(NameField, TheCreationScreenTakesTheLongestNameAndRefusesLettersItCannotDraw)
{
    Play("await TitleControl.GAME_CREATE\nuntil idle == true\ntap TitleControl.GAME_CREATE\nawait NameInputField\ntap "
         "NameInputField");
    UiInputField& lField = *World::FindAll<UiInputField>().front();
    for (const std::string& lName : TypedNames()) {
        lField.SetText("");
        Play(Format("await NameInputField\ntap NameInputField\ntype {0}\nunclipped", lName + lName));
        EXPECT_EQ(lField.GetText(), lName);
        Play("tap CharCreatePanel.StartGame\nawait CommonPopup.SetResultCancel\nunclipped\ntap "
             "CommonPopup.SetResultCancel");
    }
    for (const std::string lName : kUndrawn) {
        SCOPED_TRACE(lName);
        lField.SetText(lName);
        Play(Format("await CharCreatePanel.StartGame\ntap CharCreatePanel.StartGame\nsee \"{0}\" 60\nawait "
                    "CommonPopup.SetResultOK\nunclipped\ntap CommonPopup.SetResultOK",
                    InLanguage(LocalText{"그릴 수 없는 글자", "cannot be drawn"}, GetCurrentLanguage())));
        EXPECT_NE(PlayerDataManager::Instance().GetName(), lName);
    }
}

TEST_F(NameField, TheRenameTakesTheLongestNameAndRefusesLettersItCannotDraw)
{
    Step("new-game");
    const auto lRename = [this](const std::string& aName) {
        Play(
            "await CharStatusBase.DoEditName\ntap CharStatusBase.DoEditName\nawait InputTextControlBase.CommandExcute");
        UiObjectUtility::Instance().mCurrentInputTextControl->mInputField->SetText("");
        Play(Format("type \"{0}\"\nunclipped\ntap InputTextControlBase.CommandExcute\nframes 30\nunclipped", aName));
    };
    Play("tap CommonButtonControl.OpenCharStatusPopup");
    for (const std::string& lName : TypedNames()) {
        lRename(lName + lName);
        EXPECT_EQ(PlayerDataManager::Instance().GetName(), lName);
    }
    const std::string lKept = PlayerDataManager::Instance().GetName();
    for (const std::string lName : kUndrawn) {
        SCOPED_TRACE(lName);
        lRename(lName);
        // The dialog stays with the word, so that the name can be mended.
        const Ref<InputTextControlBase> lDialog = UiObjectUtility::Instance().mCurrentInputTextControl;
        ASSERT_TRUE(lDialog);
        EXPECT_EQ(lDialog->mCaptionText->GetText(), ConstString("NameLettersUndrawn"));
        EXPECT_EQ(PlayerDataManager::Instance().GetName(), lKept);
        Play("key escape\nframes 30");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, NameFit, testing::Values(eSERVICE_LOCATIONS::KOR, eSERVICE_LOCATIONS::ENG),
                         [](const auto& aInfo) { return std::string(EnumName(aInfo.param)); });

} // namespace

} // namespace tumble
