/*
 * Works the stack of screens and the dialogs on it: overlapping fades, frozen time, selection,
 * answers, settings and the paging of stories. Tests begin at the title step, open screens through
 * Launcher or the script, and call Settle so that a fade is over before they read the stack. Game
 * state, time scale and settings are shared by the whole process, so tests that depend on the
 * field or on an empty stack set mGameState and call Clear first.
 */
#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "core/graphics/GraphicsUtility.h"
#include "data/CSVReader.h"
#include "platform/base/Strings.h"
#include "platform/content/Resources.h"
#include "platform/storage/Files.h"
#include "platform/text/RichText.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiControl.h"
#include "save/EncryptedPlayerPrefs.h"
#include "save/PlayerDataManager.h"
#include "support/Mutation.h"
#include "support/PlayTest.h"
#include "ui/UiObjectUtility.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/dialogs/InputTextControlBase.h"
#include "ui/screens/SettingPopup.h"
#include "ui/story/StoryBox.h"
#include "world/events/EventUtility.h"

namespace tumble {
namespace {

// Settle relies on this being at least as long as a fade. The overlap test also sweeps its offsets
// from minus to plus this number, 33 in all.
constexpr int kFadeFrames = 16;

UiObjectUtility& Launcher()
{
    return UiObjectUtility::Instance();
}

class ScreenTest : public PlayTest {
protected:
    ScreenTest() { Step("title"); }

    void Settle() { m_Game.RunFrames(kFadeFrames); }
    static void Tell(bool aFreeze) { Launcher().OpenOkPopup("Hello", "OK", eEVENT::NONE, false, {}, aFreeze); }
    static std::size_t StackSize() { return UIManager::Instance().GetUIStack().size(); }

    // The rich text of each page of a story, from its opening to its close.
    std::vector<std::string> ReadPages(const std::string& aText, const std::string& aName)
    {
        Launcher().OpenStoryBox(aText, aName, "orange", 40);
        Settle();
        StoryBox& lBox = *Launcher().mCurrentStoryBox;
        std::vector<std::string> lPages;
        do {
            // The first call of a round completes the page being typed, so that its whole text can
            // be read. The second, in the loop's condition, turns the page or returns true at the
            // end of the story. The cap of 50 pages stops a story that never ends.
            lBox.SetNextString();
            EXPECT_FALSE(lBox.mText->IsClipped());
            lPages.push_back(lBox.mText->GetText());
        } while (!lBox.SetNextString() && lPages.size() < 50);
        Settle();
        return lPages;
    }
};

TEST_F(ScreenTest, FadesThatOverlapOnAnyFrameLeaveASoundStack)
{
    // The title leaves a screen of its own on the stack, which would spoil the counts of 1 and 0
    // below.
    UIManager::Instance().Clear(false);
    CommonGameEngine::Instance().mGameState = eGAME_STATE::INGAME;
    for (int lOffset = -kFadeFrames; lOffset <= kFadeFrames; ++lOffset) {
        SCOPED_TRACE(lOffset);
        Tell(true);
        Settle();
        // One screen closes and another opens, the open coming lOffset frames after the close.
        lOffset < 0 ? Tell(true) : Launcher().CloseLastUI();
        // At an offset of -5 a second popup opens and the top one closes 5 frames later. At 5 the
        // first closes and the next opens 5 frames later. At 0 both happen with no frame between,
        // the close first.
        m_Game.RunFrames(std::abs(lOffset));
        lOffset < 0 ? Launcher().CloseLastUI() : Tell(true);
        Settle();
        ASSERT_EQ(StackSize(), 1U);
        EXPECT_EQ(Time::GetScale(), 0);
        EXPECT_TRUE(Launcher().IsGameUiOn() && UIManager::Instance().GetLastUIBase()->IsFullyShown());

        Play("tap CommonPopup.SetResultOK");
        // The tap has already answered the popup, so this close comes on top of another and must
        // not upset the stack, the time scale or the input flags.
        Launcher().CloseLastUI();
        Settle();
        ASSERT_EQ(StackSize(), 0U);
        EXPECT_EQ(Time::GetScale(), 1);
        EXPECT_TRUE(Ui::IsListening());
        EXPECT_FALSE(CommonGameEngine::Instance().mIsPlayerInputBreak);
    }
}

TEST_F(ScreenTest, AClosedScreenThawsTimeUnderAnotherOnlyOutsideTheField)
{
    for (const eGAME_STATE lState : {eGAME_STATE::TITLE, eGAME_STATE::INGAME}) {
        SCOPED_TRACE(static_cast<int>(lState));
        UIManager::Instance().Clear(false);
        CommonGameEngine::Instance().mGameState = lState;
        Tell(true);
        Settle();
        Tell(true);
        Settle();
        Launcher().CloseLastUI();
        Settle();
        ASSERT_EQ(StackSize(), 1U);
        // Both popups froze time. At the title, closing the upper one sets time going although the
        // lower is still open; in the field time stays at 0 until the last is closed.
        EXPECT_EQ(Time::GetScale(), lState == eGAME_STATE::INGAME ? 0 : 1);
        Launcher().CloseLastUI();
        Settle();
        EXPECT_EQ(Time::GetScale(), 1);
    }
}

TEST_F(ScreenTest, AScreenClearedInMidFadeCanBeOpenedAgainAtOnce)
{
    Tell(false);
    const Ref<CommonPopup> lFirst = Launcher().mCurrentCommonPopup;
    Settle();
    bool lCalled = false;
    Launcher().CloseLastUI([&](const CallbackParams&) { lCalled = true; }, {});
    // Three frames are well short of a whole fade, so Clear meets the popup while it is still
    // closing. The callback given to that close must be dropped, not called late.
    m_Game.RunFrames(3);
    UIManager::Instance().Clear(false);
    Tell(false);
    Settle();
    // The second opening gives back the same object as the first, so nothing of the broken-off
    // fade may cling to it.
    EXPECT_TRUE(UIManager::Instance().GetLastUIBase() == lFirst && lFirst->IsFullyShown());
    EXPECT_FALSE(lCalled);
}

TEST_F(ScreenTest, AParkedScreenWaitsForAClose)
{
    // A screen pushed this way waits in the queue, inactive, until another closes. It still counts
    // as queued while it is shown, and only its own close empties the queue.
    const Ref<CommonPopup> lParked = UIManager::Instance().Push<CommonPopup>("CommonPopup", true);
    Settle();
    EXPECT_FALSE(lParked->GetEntity().IsActive());
    Launcher().CloseLastUI();
    Settle();
    EXPECT_TRUE(UIManager::Instance().GetLastUIBase() == lParked && UIManager::Instance().IsRemainPopupQueue());
    Launcher().CloseLastUI();
    Settle();
    EXPECT_FALSE(UIManager::Instance().IsRemainPopupQueue());
}

TEST_F(ScreenTest, TheSelectionComesBackWhenTheScreenAboveCloses)
{
    // The down arrow moves the selection within the popup before escape closes it, so the title
    // must restore its earlier choice.
    Play("tap TitleControl.GAME_SETTING\nawait SettingPopup.OnClose\nkey downArrow\nkey escape");
    Settle();
    EXPECT_EQ(Ui::GetSelected()->GetHandlerName(), "TitleControl.GAME_SETTING");
}

TEST_F(ScreenTest, APopupAnswersByWhatClosedIt)
{
    const std::pair<const char*, const char*> lCases[] = {
        {"key enter", "yes"}, {"tap CommonPopup.SetResultCancel", "no"}, {"key escape", ""}};
    for (const auto& [lCommand, lExpected] : lCases) {
        std::string lAnswer;
        // The answers are appended, not assigned, so a popup that answered twice would leave
        // "yesyes". The extra enter after each command tries to cause just that. Escape calls
        // neither handler and leaves the string empty.
        Launcher().OpenYesOrNoPopup(
            "Sure?", "Yes", "No", eEVENT::NONE, true, {}, true, [&] { lAnswer += "yes"; }, [&] { lAnswer += "no"; });
        Settle();
        Play(std::string("type x\n") + lCommand + "\nkey enter");
        Settle();
        EXPECT_EQ(lAnswer, lExpected);
        EXPECT_EQ(StackSize(), 1U);
    }
    // The typed text is carried from one popup to the next, one x for each of the three cases.
    EXPECT_EQ(Launcher().GetCommonPopupInputText(), "xxx");
}

TEST_F(ScreenTest, TheTextDialogPostsItsWords)
{
    Launcher().OpenInputTextControl();
    Settle();
    Play("type \"홍 길,,동\"\nframes 1");
    Launcher().mCurrentInputTextControl->CommandExcute();
    // Both a space and a comma part the words, and the two commas in a row leave an empty string
    // between them, which is kept.
    EXPECT_EQ(EventUtility::Instance().mEventStrings, (EventStrings{"홍", "길", "", "동"}));
}

TEST_F(ScreenTest, VolumesSurviveARestartAndDefaultsUndoThem)
{
    Play(R"(tap TitleControl.GAME_SETTING
            await SettingPopup.OnClose
            slide SettingPopup.OnSoundBgmValueSet 0.2
            slide SettingPopup.OnSoundFxValueSet 0.9
            tap SettingPopup.OnClose
            await TitleControl.GAME_START
            restart)");
    Step("title");
    // The settings are looked up after the restart, so the values come from what was stored. They
    // are compared with a tolerance because they were set by sliding a control, while the default
    // further down must be exact.
    const SettingData& lSettings = PlayerDataManager::Instance().m_SettingData;
    EXPECT_NEAR(lSettings.m_fBGM, 0.2, 0.01);
    EXPECT_NEAR(lSettings.m_fSoundFX, 0.9, 0.01);

    Play(R"(tap TitleControl.GAME_SETTING
            await SettingPopup.OnClose
            tap SettingPopup.OnAllOptionDefault
            await CommonPopup.SetResultOK
            tap CommonPopup.SetResultOK)");
    EXPECT_EQ(lSettings.m_fBGM, 0.5F);
}

// The cyclers wrap round, and bear empty lists.
TEST_F(ScreenTest, TheResolutionAndWindowCyclersWrapAndBearEmptyLists)
{
    Play("tap TitleControl.GAME_SETTING\nawait SettingPopup.OnClose");
    SettingPopup& lScreen = *Launcher().mCurrentSettingPopup;
    SettingData& lSettings = PlayerDataManager::Instance().m_SettingData;
    GraphicsUtility& lGraphics = GraphicsUtility::Instance();
    // The pair holds copies of both lists, so they can be replaced here and put back before the
    // screen closes.
    const auto lKept = std::pair(lGraphics.mResloutions, lGraphics.mWindowModes);
    lGraphics.mResloutions.assign(3, {960, 640});
    lGraphics.mWindowModes.assign(2, 0);
    lSettings.m_nCurrentResolutionIndex = lSettings.m_nCurrentWindowMode = 0;
    lScreen.OnResolutionPrevious();
    lScreen.OnWindowUp();
    lScreen.OnWindowUp();
    // One step back from 0 in a list of 3 wraps to 2, and two steps up in a list of 2 go from 0 to
    // 1 and back to 0.
    EXPECT_EQ(std::pair(lSettings.m_nCurrentResolutionIndex, lSettings.m_nCurrentWindowMode), std::pair(2, 0));

    lGraphics.mResloutions.clear();
    lGraphics.mWindowModes.clear();
    // Wrapping by the size of an empty list would divide by zero, so the cyclers must leave the
    // indices as they are, at 2 and 0.
    for (void (SettingPopup::*lCycler)() : {&SettingPopup::OnResolutionPrevious, &SettingPopup::OnResolutionUp,
                                            &SettingPopup::OnWindowPrevious, &SettingPopup::OnWindowUp}) {
        (lScreen.*lCycler)();
    }
    EXPECT_EQ(std::pair(lSettings.m_nCurrentResolutionIndex, lSettings.m_nCurrentWindowMode), std::pair(2, 0));
    std::tie(lGraphics.mResloutions, lGraphics.mWindowModes) = lKept;
    Play("tap SettingPopup.OnClose\nawait TitleControl.GAME_START");
}

// The arrow keys step the screen and window-size rows while one is selected. The choice outlives a restart, but a
// window size that the desktop no longer has falls back to the first.
TEST_F(ScreenTest, TheScreenRowsStepByKeyAndOutliveARestart)
{
    Play(R"(tap TitleControl.GAME_SETTING
            await SettingPopup.OnClose
            frames 16)");
    for (int i = 0; i < 5; ++i) {
        Play("key downArrow");
    }
    // Right moves the window mode from 0 to 1, and left takes the size from 0 round to the last.
    // That is 3, as there are four sizes, which is also why the index 4 stored below no longer
    // fits.
    Play("key rightArrow\nsee \"Full Screen\" 1\nkey downArrow\nkey leftArrow\nsee \"1440 × 960\" 1");
    EXPECT_EQ(Ui::GetSelected()->GetEntity().GetName(), "m_ResolutionControl");
    Play("key escape\nawait TitleControl.GAME_START\nrestart");
    Step("title");
    const SettingData& lSettings = PlayerDataManager::Instance().m_SettingData;
    EXPECT_EQ(std::pair(lSettings.m_nCurrentWindowMode, lSettings.m_nCurrentResolutionIndex), std::pair(1, 3));

    // The stored value is changed behind the settings' back and loaded again. Only the size falls
    // back to 0; the window mode keeps its 1.
    EncryptedPlayerPrefs::SetIntGlobal(GlobalStatic::SAVE_KEYWORD_SETTING_RESOLUTION, 4);
    PlayerDataManager::Instance().LoadSettings();
    EXPECT_EQ(std::pair(lSettings.m_nCurrentWindowMode, lSettings.m_nCurrentResolutionIndex), std::pair(1, 0));
}

TEST_F(ScreenTest, ALongStoryPagesWithoutLosingOrDoublingACharacter)
{
    // The pieces cover words with spaces, Korean with spaces and Korean with none, each with or
    // without a bare > that is no tag.
    for (const std::string lPiece :
         {"Tumbling > on to the king. ", "데굴데굴 임금님께 굴러갑니다. ", "데굴데굴임금님께>굴러갑니다그려."}) {
        std::string lPlain;
        for (int i = 0; i < 14; ++i) {
            lPlain += lPiece;
        }
        const std::vector<std::string> lPages = ReadPages("<color=red>" + lPlain + "</color>" + lPlain, "Elder");
        ASSERT_GE(lPages.size(), 3U);
        // The coloured half runs past the first page, so the next page must open the colour again
        // for itself.
        EXPECT_TRUE(lPages[1].starts_with("<color=red>"));
        // Takes out what paging adds: tags, a line break after a space, and no-break spaces in
        // place of plain ones. The rest must equal the name line, once only, and both halves of
        // the story.
        const std::string lRead = ReplaceAll(StripRichText(Join(lPages, "")), " \n", " ");
        EXPECT_EQ(ReplaceAll(lRead, "\u00a0", " "), "[ Elder ]\n" + lPlain + lPlain);
    }
}

TEST_F(ScreenTest, AMangledStoryAlwaysComesToItsEnd)
{
    const std::string lStory =
        "<color=red>Stop</color>[p] 데굴데굴 <b>on <size=90>to the</size>[n]king</b> we go[b] now";
    UIManager::Instance().Clear(false);
    Launcher().OpenStoryBox("", "", "orange", 40);
    StoryBox& lBox = *Launcher().mCurrentStoryBox;
    for (int i = 0; i < 300; ++i) {
        const std::string lText = Mutate(lStory, {"<", ">", "</", "[", "]", "[n]", "[p]", " ", "<size=300>", "\n\n\n"});
        lBox.StartStoryBox(lText, i % 2 ? "Elder" : "", "orange", 40);
        // Two keys to a page, and no page without a character.
        for (std::size_t lKeys = 0; !lBox.SetNextString(); ++lKeys) {
            // The size is in bytes, so Korean text gets a more generous bound. An empty text may
            // take one key before the story ends.
            ASSERT_LE(lKeys, 2 * lText.size()) << lText;
        }
    }
}

// The authors choose where a talk's lines break, and the box must leave it at that.
TEST_F(ScreenTest, NoLineOfATalkIsWiderThanTheStoryBox)
{
    Launcher().OpenStoryBox("", "", "orange", 40);
    UiText& lText = *Launcher().mCurrentStoryBox->mText;
    // With wrapping off, a line that is too wide is clipped instead of flowing on to the next, and
    // so can be noticed.
    lText.SetWrap(false);
    for (const std::string& lFile : Resources::ListFiles(".csv")) {
        if (!Contains(lFile, "/Talks/")) {
            continue;
        }
        for (const CsvRow& lRow : CSVReader::Read(lFile.substr(0, lFile.rfind('.')))) {
            for (const char* lColumn : {"ENG_Talking", "KOR_Talking"}) {
                // Each [n] becomes a real line break before the split, so every line is measured
                // by itself.
                for (const std::string& lLine : Split(ReplaceAll(lRow.GetText(lColumn), "[n]", "\n"), "\n")) {
                    lText.SetText(lLine);
                    EXPECT_FALSE(lText.IsClipped()) << lFile << ": " << lLine;
                }
            }
        }
    }
}

TEST_F(ScreenTest, TheScreenshotKeyWritesIntoTheDataFolder)
{
    Play("key f12 down\nframes 1\nkey f12 up\nframes 1");
    // The name holds the time to three decimals, so a frame run between the shot and this check
    // would make it look for another file.
    EXPECT_TRUE(Files::Exists(Files::InDataDir(Format("Screenshot({0:F3}).png", Time::Now()))));
}

} // namespace
} // namespace tumble
