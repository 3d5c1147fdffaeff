/*
 * Plays made-up fingers and keys to a small canvas and checks which controls answer, what is
 * selected and what is drawn. Open builds the canvas from a description whose controls call
 * UiProbe.Note, and the probe on the canvas gathers these calls in order. Tap, Press and TakeNotes
 * run frames after the input, so that its effect is there to be checked. Where the look matters,
 * the tests capture the picture and measure the rows that carry ink.
 */
#include "platform/ui/Ui.h"

#include "platform/base/Strings.h"
#include "platform/graphics/Renderer.h"
#include "platform/input/Input.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiInspection.h"
#include "platform/ui/UiPlacement.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiInputField.h"
#include "platform/ui/controls/UiSlider.h"
#include "support/WorldTest.h"

namespace tumble {

// Writes down what the controls report.
class UiProbe : public Component {
public:
    static void Describe(TypeBuilder<UiProbe>& aType) { aType.Method("Note", &UiProbe::Note); }
    void Note(std::string_view aWhat) { notes.append(aWhat).append(" "); }

    std::string notes;
};

namespace {

// Open sets m_Canvas, through which Find, CenterOf and TakeNotes work, so a test calls Open before
// any of them.
class UiTest : public WorldTest {
protected:
    // aChildren are the entries of a screen's `children`, in flow style.
    void Open(const std::string& aChildren)
    {
        // The probe is registered before the text below names it and its Note method.
        RegisterTypes<UiProbe>();
        // The dispatcher sits on an entity of its own, Switch, so a test can stop the UI from
        // listening while the controls on Screen stay active.
        m_Canvas = Make("{UiCanvas: {focusFrame: Game/Gui/Skin/Focus}, UiProbe: {}, children: {"
                        "Switch: {UiDispatcher: {}}, Screen: {UiGroup: {enterClicks: true}, children: {" +
                        aChildren + "}}}}");
        RunFrames(2);
    }
    // The entry ends with a comma, so that buttons can be strung together. The handler gets the
    // button's own name: a click on Jump notes "Jump ".
    static std::string Button(const std::string& aName, int aX, int aY)
    {
        return aName + ": {UiRect: {at: [" + ToText(aX) + ", " + ToText(aY) + "], size: [80, 50]}, " +
               "UiButton: {onClick: UiProbe.Note(" + aName + ")}}, ";
    }

    // The result is dereferenced unchecked, so the name must be one that is on the canvas.
    Entity& Find(std::string_view aName) const { return *m_Canvas->FindDescendant(aName); }
    // Placement counts y from the bottom, while fingers and captured pictures count it from the
    // top.
    Vec2 CenterOf(std::string_view aName) const { return FlipY(UiPlacement::Of(Find(aName)).Bounds().Center()); }
    std::string TakeNotes()
    {
        RunFrames();
        // The notes are emptied as they are taken, so each call tells only what came since the
        // last.
        return std::exchange(m_Canvas->GetComponent<UiProbe>()->notes, {});
    }
    // A test that still holds finger 0 must pass another one here.
    void Tap(std::string_view aName, int aFinger = 0)
    {
        Input::FingerDown(aFinger, CenterOf(aName));
        Input::FingerUp(aFinger, CenterOf(aName));
        RunFrames();
    }
    void Press(std::string_view aKey)
    {
        Input::KeyDown(aKey);
        Input::KeyUp(aKey);
        RunFrames();
    }
    static std::string Selected() { return Ui::GetSelected() ? Ui::GetSelected()->GetEntity().GetName() : ""; }

    Ref<Entity> m_Canvas;
};

// Notes the press and the release separately, where a button would note only the finished click.
const std::string kPad = "Pad: {UiRect: {anchor: bottomLeft, size: [90, 90]}, "
                         "UiControl: {onPress: UiProbe.Note(down), onRelease: UiProbe.Note(up)}}, ";

// The rows of the picture that differ from its top left pixel, as the first and the last.
std::pair<int, int> InkedRows(const Texture& aPicture)
{
    // A picture without ink leaves the first row below the last, at {height, -1}.
    std::pair lRows{aPicture.GetHeight(), -1};
    for (int y = 0; y < aPicture.GetHeight(); ++y) {
        for (int x = 0; x < aPicture.GetWidth(); ++x) {
            if (aPicture.GetPixel(x, y) != aPicture.GetPixel(0, 0)) {
                lRows = {std::min(lRows.first, y), y};
            }
        }
    }
    return lRows;
}

TEST_F(UiTest, OneFingerHoldsWhileAnotherTaps)
{
    Open(kPad + Button("Jump", 200, 0));
    Input::FingerDown(0, CenterOf("Pad"));
    Tap("Jump", 1);
    EXPECT_EQ(TakeNotes(), "down Jump ");
    // The finger is lifted far from the pad, and the pad it pressed still hears of the release.
    Input::FingerUp(0, {500, 10});
    EXPECT_EQ(TakeNotes(), "up ");
}

TEST_F(UiTest, AFingerThatSlidesOffOrIsLostClicksNothing)
{
    Open(Button("Buy", 0, 0));
    Input::FingerDown(0, CenterOf("Buy"));
    Input::FingerUp(0, {10, 10});
    Input::FingerDown(1, CenterOf("Buy"));
    // Here the finger never leaves the button, but losing it is not lifting it, so no click
    // follows.
    Input::ReleaseAll();
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(UiTest, SwitchingTheUiOffReleasesWhatIsHeld)
{
    Open(kPad);
    Input::FingerDown(0, CenterOf("Pad"));
    EXPECT_EQ(TakeNotes(), "down ");
    Find("Switch").SetActive(false);
    EXPECT_EQ(TakeNotes(), "up ");
    Tap("Pad", 1);
    EXPECT_EQ(TakeNotes(), "");
}

// As a direction of the pad held through a flash does, which must walk again once the flash is over.
TEST_F(UiTest, AFingerStillOnItsControlWhenTheUiListensAgainPressesItAgain)
{
    Open(kPad + "Other: {UiRect: {anchor: bottomRight, size: [90, 90]}, "
                "UiControl: {onPress: UiProbe.Note(other-down), onRelease: UiProbe.Note(other-up)}}, ");
    Input::FingerDown(0, CenterOf("Pad"));
    Input::FingerDown(1, CenterOf("Other"));
    EXPECT_EQ(TakeNotes(), "down other-down ");
    Find("Switch").SetActive(false);
    EXPECT_EQ(TakeNotes(), "up other-up ");
    // Moved off while nothing listened, and then onto the pad: it held the other control, and presses nothing.
    Input::FingerMove(1, {500, 300});
    Input::FingerMove(1, CenterOf("Pad"));
    RunFrames();
    Find("Switch").SetActive(true);
    EXPECT_EQ(TakeNotes(), "down ");
    Input::FingerUp(0, CenterOf("Pad"));
    Input::FingerUp(1, CenterOf("Pad"));
    // Both fingers were lifted over the pad, but only finger 0 had pressed it, so there is one
    // release.
    EXPECT_EQ(TakeNotes(), "up ");
}

TEST_F(UiTest, OnlyUncoveredUnmaskedUsableButtonsTakeTouches)
{
    // Each button meets one obstacle: an image in front, an image that lets touches through, a
    // mask 99 wide and high whose window ends far short of a button at 200, and a group that is
    // not interactable.
    Open(Button("Covered", -200, 0) + "Lid: {UiRect: {at: [-200, 0], size: [99, 99]}, UiImage: {}}, " +
         Button("Glazed", 200, 0) + "Glass: {UiRect: {at: [200, 0], size: [99, 99]}, UiImage: {blocks: false}}, " +
         "Window: {UiRect: {size: [99, 99]}, UiMask: {}, children: {" + Button("Masked", 0, 200) + "}}, " +
         "Locked: {UiGroup: {interactable: false}, children: {" + Button("Deaf", 0, -200) + "}}");
    for (const char* lName : {"Covered", "Glazed", "Masked", "Deaf"}) {
        Tap(lName);
    }
    EXPECT_EQ(TakeNotes(), "Glazed ");

    const std::vector<ReachableControl> lControls = ListReachableControls();
    ASSERT_EQ(lControls.size(), 1U);
    EXPECT_EQ(lControls[0].handler, "UiProbe.Note");
    // The canvas is 960 by 640 with its middle at (480, 320). Glazed is centred 200 to the right,
    // at (680, 320), and half its size of 80 by 50 taken off gives (640, 295).
    EXPECT_EQ(lControls[0].rect, (Rect{640, 295, 80, 50}));
}

TEST_F(UiTest, ArrowKeysMoveAVisibleSelection)
{
    Open(Button("A", -100, 100) + Button("B", 100, 100) + Button("C", 100, -100) + Button("Aside", 300, 0));
    // With nothing selected yet, the first key selects A. Nothing lies above B, so the selection
    // stays there, and the way down from it leads to C, not to Aside.
    for (const auto& [lKey, lName] :
         {std::pair{"downArrow", "A"}, {"rightArrow", "B"}, {"upArrow", "B"}, {"downArrow", "C"}}) {
        Press(lKey);
        EXPECT_EQ(Selected(), lName);
    }
    const auto [lTop, lBottom] = InkedRows(Renderer::Get().Capture());
    // The buttons have no image of their own, so the only ink is the focus frame, whose middle row
    // must be that of C.
    EXPECT_NEAR((lTop + lBottom) / 2.0, CenterOf("C").y, 2);
    Press("enter");
    EXPECT_EQ(TakeNotes(), "C ");

    Make("{UiGroup: {}}", m_Canvas);
    Press("upArrow");
    Press("enter");
    // C stays selected, but the empty group in front gets the keys: a click would have added "C "
    // to the name.
    EXPECT_EQ(Selected() + TakeNotes(), "C") << "the keys belong to the screen in front";
}

TEST_F(UiTest, HangulIsComposedAndErasedByTheSyllable)
{
    Open("Field: {UiRect: {size: [300, 50]}, UiInputField: {text: Text, limit: 4}, children: {Text: {UiText: {}}}}");
    Tap("Field");
    EXPECT_TRUE(Input::WantsText());
    const UiText& lShown = *Find("Text").GetComponent<UiText>();

    // Composed text is provisional, and each call replaces the one before. The final consonant of
    // 덱 moves on to begin 굴, so 데 is typed for good and 굴 is composed next.
    Input::ComposeText("ㄷ");
    Input::ComposeText("덱");
    Input::TypeText("데");
    Input::ComposeText("굴");
    RunFrames();
    EXPECT_EQ(lShown.GetText(), "데굴");
    // The typed 굴 takes the place of the composed one, the newline is dropped, and the limit of 4
    // cuts the rest: 데굴데굴 is left, and backspace takes off one whole syllable.
    Input::TypeText("굴\n데굴데굴");
    Press("backspace");
    EXPECT_EQ(lShown.GetText(), "데굴데");
}

TEST_F(UiTest, PreferredHeightIsWhatIsDrawn)
{
    Open("Text: {UiRect: {anchor: top, at: [0, -100], size: [200, 40]}, "
         "UiText: {align: topLeft, text: 'Tumbling <size=30>데굴데굴</size> all the long way to the king, gladly'}}");
    UiText& lText = *Find("Text").GetComponent<UiText>();
    const auto [lTop, lBottom] = InkedRows(Renderer::Get().Capture());
    EXPECT_NEAR(lTop, 104, 5);
    // The rectangle covers rows 100 to 140. The text needs more and is drawn past the lower edge,
    // as far as its preferred height says.
    EXPECT_NEAR(lBottom, 100 + lText.GetPreferredHeight(), 3);
    EXPECT_TRUE(lText.IsClipped());

    lText.SetTruncate(true);
    // Truncated text must end with the rectangle, at 100 + 40.
    EXPECT_LE(InkedRows(Renderer::Get().Capture()).second, 140);
}

TEST_F(UiTest, BestFitShrinksOnlyBetweenTheSizesATextCanHave)
{
    // A word that no size fits into a rectangle of 1 by 1, at least sizes that a content file may give.
    const std::string lLeastSizes[] = {"1", "-50", "0", "-1e9"};
    // A float of 1e30 less one is still 1e30, so shrinking step by step from there would never
    // end.
    std::string lTexts = "Vast: {UiRect: {size: [200, 40]}, UiText: {size: 1e30, bestFit: true, text: 'Tumbling on'}}";
    for (const std::string& lLeast : lLeastSizes) {
        lTexts += ", 'Least" + lLeast +
                  "': {UiRect: {size: [1, 1]}, UiText: {size: 40, bestFit: true, minSize: " + lLeast +
                  ", text: Tumbling}}";
    }
    Open(lTexts);
    EXPECT_FALSE(Find("Vast").GetComponent<UiText>()->IsClipped());

    // Each stops at the smallest size, and so after at most one try for each size above it: a least size of -1e9
    // would otherwise be a thousand million tries away.
    const float lAtSmallest = Find("Least1").GetComponent<UiText>()->GetPreferredHeight();
    // Were this height 0, the comparisons below could agree without any text being set.
    EXPECT_GT(lAtSmallest, 0);
    for (const std::string& lLeast : lLeastSizes) {
        const UiText& lText = *Find("Least" + lLeast).GetComponent<UiText>();
        ASSERT_EQ(lText.GetPreferredHeight(), lAtSmallest) << lLeast;
        EXPECT_TRUE(lText.IsClipped());
    }
}

TEST_F(UiTest, ASliderFollowsFingerAndKeys)
{
    Open("Slider: {extends: Game/Gui/Widgets/Slider, UiSlider: {min: 10, max: 20}}");
    const UiSlider& lSlider = *Find("Slider").GetComponent<UiSlider>();
    Input::FingerDown(0, GetSliderTouchPoint(lSlider, 0.3F));
    RunFrames();
    // Three tenths of the way from 10 to 20.
    EXPECT_NEAR(lSlider.GetValue(), 13, 0.01);
    // This is past the end of the slider and off it in height as well: the held finger still
    // drives it to 20, and one step of the key brings it to 19.
    Input::FingerMove(0, {950, 0});
    Input::FingerUp(0, {950, 0});
    Press("leftArrow");
    EXPECT_NEAR(lSlider.GetValue(), 19, 0.01);
}

TEST_F(UiTest, AListScrollsByDraggingAndFollowsTheSelection)
{
    std::string lRows;
    for (int i = 0; i < 12; ++i) {
        lRows += Button("Row" + ToText(i), 0, 0);
    }
    Open("List: {extends: Game/Gui/Widgets/ScrollView, children: {"
         "Viewport/Content: {UiList: {grow: true}, children: {" +
         lRows + "}}}}");
    const Vec2 lStart = CenterOf("Row4");
    Input::FingerDown(0, lStart);
    Input::FingerMove(0, lStart - Vec2(0, 900));
    // The finger comes back to Row4 before it is lifted, but it has dragged in between, so the row
    // is not clicked and the list stays scrolled.
    Input::FingerUp(0, lStart);
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(ListReachableControls().front().name, "Row6");

    // Four steps up from Row4, the row that was touched, lead to Row0, and the list must scroll
    // back to show it.
    for (int i = 0; i < 4; ++i) {
        Press("upArrow");
    }
    EXPECT_EQ(ListReachableControls().front().name, "Row0");
}

} // namespace
} // namespace tumble
