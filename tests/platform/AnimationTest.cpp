/*
 * Plays small controllers, written as YAML in the tests, on a doll with a trunk and two arms, and
 * checks its pose, its state and the calls its clips make. Load builds the doll, Pass moves the
 * player on by a chosen time in one frame, and Turn and TakeNotes read what came of it. Curves and
 * faulty controllers are tested without a doll. Tweens run on plain frames, with the doll's player
 * as their target.
 */
#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/ClipFile.h"
#include "platform/animation/Tween.h"
#include "platform/content/Resources.h"
#include "platform/graphics/SpriteView.h"
#include "platform/objects/TypeBuilder.h"
#include "support/WorldTest.h"

namespace tumble {
namespace {

// Lists the numbers that the clips call it with.
class Notebook final : public Component {
public:
    static void Describe(TypeBuilder<Notebook>& aType)
    {
        // Clip events find methods by these names: "Note(1)" calls Note with 1, and "Go(Swing)"
        // changes the state from within an event.
        aType.Method("Note", &Notebook::Note).Method("Go", &Notebook::Go);
    }

    void Note(int aNumber) { notes.push_back(aNumber); }
    void Go(const std::string& aState) { GetComponent<AnimationPlayer>()->Play(aState); }

    std::vector<int> notes;
};

class AnimationTest : public WorldTest {
protected:
    void Load(const std::string& aController)
    {
        // The type and the controller file must be known before the doll is made, because its text
        // names both.
        RegisterTypes<Notebook>();
        Resources::AddFile("Test/Doll.controller.yaml", aController);
        m_Doll = Make(R"(
AnimationPlayer: {controller: Test/Doll}
Notebook: {}
children:
  Trunk:
    position: [0, 1]
    SpriteView: {color: "#ff0000"}
    children: {LeftArm: {rotation: 10}, RightArm: {}}
)");
        m_Player = m_Doll->GetComponent<AnimationPlayer>();
    }

    // One frame that is this long for the player.
    void Pass(float aSeconds)
    {
        // The speed stretches a single frame: at 60 frames a second, 2.25 seconds need a speed of
        // 135. It stays set until the next Pass.
        m_Player->SetSpeed(aSeconds / Time::kFrameLength);
        RunFrames();
    }

    float Turn(std::string_view aName) const { return m_Doll->FindDescendant(aName)->GetLocalRotation(); }
    // Empties the list as it reads it, so each check sees just the calls since the last one.
    std::vector<int> TakeNotes() const { return std::exchange(m_Doll->GetComponent<Notebook>()->notes, {}); }

    Ref<Entity> m_Doll;
    Ref<AnimationPlayer> m_Player;
};

TEST_F(AnimationTest, EachEventFiresOncePerPassAcrossLongFramesLoopsAndFades)
{
    Load(R"(
clips:
  Walk: {loop: true, events: {0: Note(1), 0.5: Note(2), 1: Note(3)}}
  Swing: {events: {0.2: Note(4), 1: Note(5)}}
  Cut: {events: {0.1: Go(Swing), 0.2: Note(6)}}
)");
    Pass(2.25F);
    // Two whole passes give 1, 2, 3 each; the quarter of the third reaches only its event at 0.
    EXPECT_EQ(TakeNotes(), (std::vector{1, 2, 3, 1, 2, 3, 1}));

    m_Player->CrossFade("Swing", 0.5F);
    // Walk would cross its event at 0.5 during this fade, but a clip that is being left calls
    // nothing, so no 2 is noted.
    Pass(0.3F);
    EXPECT_TRUE(m_Player->IsFading());
    Pass(5);
    Pass(5);
    EXPECT_EQ(TakeNotes(), (std::vector{4, 5}));

    m_Player->Play("Cut");
    // Go leaves Cut at 0.1, which drops its Note(6) at 0.2. Swing does not get the rest of the
    // frame either, or it would have noted 4.
    Pass(1);
    EXPECT_TRUE(m_Player->IsInState("Swing"));
    EXPECT_TRUE(TakeNotes().empty());
}

TEST_F(AnimationTest, FlagsLeadFromStateToState)
{
    // "except" keeps a swing from starting itself anew while Attacking is still set. In "when", a
    // minus asks for a flag that is not set.
    Load(R"(
flags: [Run, Attacking, Ready]
clips:
  Idle: {loop: true}
  Run: {loop: true}
  BigSwing: {events: {0.9: -Attacking}, holds: {Ready: [0.5, 1]}, next: Idle}
transitions:
  - {from: any, except: "*Swing", to: BigSwing, when: Attacking}
  - {from: Idle, to: Run, when: Run -Attacking}
)");
    m_Player->SetFlag("Run", true);
    m_Player->SetFlag("Attacking", true);
    m_Player->SetFlag("Unknown", true);
    // BigSwing stands at 0.4, 0.8 and then its end. Ready holds from 0.5 to the end, and Attacking
    // falls when 0.9 is crossed in the third frame. Idle then lasts one frame before Run takes
    // over.
    const std::vector<std::tuple<std::string, bool, bool>> lCourse = {
        {"BigSwing", true, false}, {"BigSwing", true, true}, {"BigSwing", false, true},
        {"Idle", false, false},    {"Run", false, false},
    };
    for (const auto& lStep : lCourse) {
        Pass(0.4F);
        EXPECT_EQ(
            std::tuple(std::string(m_Player->GetState()), m_Player->GetFlag("Attacking"), m_Player->GetFlag("Ready")),
            lStep);
    }
    EXPECT_FALSE(m_Player->GetFlag("Unknown"));
}

TEST_F(AnimationTest, StarsInAStateNameStandForAnyText)
{
    // Many stars and a long name that they almost fit kept the loader busy for longer than anyone waited.
    const std::string lLong(60, 'a');
    // Twenty-five times "*a", closed by "*b" below: it fits the long name that ends in b, while
    // the one without it fails at its very last letter.
    std::string lStars;
    for (int i = 0; i < 25; ++i) {
        lStars += "*a";
    }
    const AnimationController lController(Node::ParseYaml(R"(
clips: {Idle: {}, RightSwing: {}, TwoHandAxe_Another: {}, )" + lLong +
                                                              ": {}, " + lLong + R"(b: {}, Goal: {}}
transitions:
  - {from: "*Swing", to: Goal}
  - {from: "T*_*r", to: Goal}
  - {from: "*", to: Idle}
  - {from: ")" + lStars + R"(*b", to: Idle}
)",
                                                          "Stars"));
    std::vector<std::size_t> lCounts;
    // "*" leads to Idle from every state but Idle itself, since no state gets a transition to
    // itself. RightSwing, TwoHandAxe_Another and the long name with a b each fit one more pattern.
    for (const AnimationController::State& lState : lController.GetStates()) {
        lCounts.push_back(lState.transitions.size());
    }
    // Idle, RightSwing, TwoHandAxe_Another, the long one, the long one with a b, Goal.
    EXPECT_EQ(lCounts, (std::vector<std::size_t>{0, 2, 2, 1, 2, 1}));
}

TEST_F(AnimationTest, KeysAddToTheRestPoseAndWhatIsNotKeyedReturnsToIt)
{
    Load(R"(
names: {left: LeftArm}
clips:
  Wave: {ease: linear, left: [0, 100], Trunk.y: 0.5, Trunk.alpha: 0.25, Missing: 5}
  Idle: {}
)");
    const Ref<SpriteView> lView = m_Doll->GetComponentBelow<SpriteView>();
    Pass(0.5F);
    // Half way from 0 to 100 is 50, on top of the arm's rest of 10. The trunk's y adds up
    // likewise, 1 + 0.5, but alpha is not added to the sprite's 1.
    EXPECT_NEAR(Turn("LeftArm"), 60, 0.01F);
    EXPECT_EQ(lView->GetEntity().GetLocalPosition().y, 1.5F);
    EXPECT_EQ(lView->color, (Color{1, 0, 0, 0.25F}));

    m_Player->CrossFade("Idle", 1);
    Pass(0.5F);
    // The fade starts from the pose as it was left, not from a Wave that plays on: half way
    // between 60 and the rest of 10 is 35.
    EXPECT_NEAR(Turn("LeftArm"), 35, 0.01F);
    Pass(0.6F);
    EXPECT_EQ(Turn("LeftArm"), 10);
    EXPECT_EQ(lView->color, colors::kRed);

    lView->color = colors::kClear;
    // Once the fade is over, a clip that does not key the colour leaves it alone, so other code
    // may set it.
    Pass(0.1F);
    EXPECT_EQ(lView->color, colors::kClear);
}

TEST_F(AnimationTest, ClipsAreBuiltFromPosesOtherTracksAndOtherClips)
{
    Resources::AddFile("Test/Moves.clip.yaml", R"(
pairs: {LeftArm: RightArm}
poses: {Up: {RightArm: 90}, Bent: {pose: Up, Trunk: 20}}
clips:
  Posed: {keys: {0: Up, 0.5: Bent, 1: rest}, events: {0: Note(1)}}
  Stride: {loop: true, RightArm: [40, -40], Trunk: {like: RightArm, shift: 0.5, gain: 0.5}}
)");
    Load(R"(
include: [Test/Moves]
clips:
  Mirrored: {extends: Posed, mirror: true, length: 2, gain: 2, add: {Trunk: 1}, replace: {Note(1): Note(2)}}
)");
    Pass(1);
    // One second of two is the middle, the pose Bent. Mirroring moves the 90 to the left arm, gain
    // makes it 180, and the rest adds 10. The trunk has 20 * 2 + 1, so gain comes before add.
    EXPECT_NEAR(Turn("LeftArm"), 190, 0.01F);
    EXPECT_NEAR(Turn("Trunk"), 41, 0.01F);
    EXPECT_EQ(Turn("RightArm"), 0);
    EXPECT_EQ(TakeNotes(), std::vector{2});

    m_Player->ReplaceClip("Mirrored", Resources::Load<AnimationClip>("test/moves/stride"));
    Pass(1.5F);
    // Stride lasts one second and is half way through a pass here. In a loop the second of two
    // keys lies at 0.5, hence -40; the trunk reads that track half a pass away, where it is 40,
    // and halves it.
    EXPECT_NEAR(Turn("RightArm"), -40, 0.01F);
    EXPECT_NEAR(Turn("Trunk"), 20, 0.01F);
    EXPECT_FALSE(Resources::Load<AnimationClip>("Test/Moves/Missing"));
}

TEST_F(AnimationTest, SmoothCurvesStayBetweenTheirKeysAndLoopsHaveNoSeam)
{
    // A steep rise followed by a nearly flat stretch would tempt a smooth curve past 11 and back;
    // it must never fall.
    const KeyCurve lSteep({{0, 0}, {0.1F, 10}, {1, 11}}, false);
    // A full turn per pass has the same slope on both sides of the seam, so it must come out as a
    // straight line, 90 at a quarter.
    const KeyCurve lTurning({{0, 0}, {1, 360}}, true);
    for (int i = 0; i < 100; ++i) {
        const float lTime = float(i) / 100;
        EXPECT_LE(lSteep.At(lTime), lSteep.At(lTime + 0.01F));
        EXPECT_NEAR(lTurning.At(lTime), 360 * lTime, 0.01F);
    }
}

TEST_F(AnimationTest, FaultsNameTheirFileAndPlayingGoesOn)
{
    for (const char* lFaulty :
         {"clips: {A: {extends: A}}", "clips: {A: {Arm.spin: 1}}", "clips: {A: {Arm: {2: 1}}}", "clips: {A: {next: B}}",
          "clips: {A: {keys: [Nowhere]}}", "clips: {A: {length: 0}}", "clips: {A: {events: {0: +Flag}}}",
          "{clips: {A: {}}, transitions: [{from: B, to: A}]}"}) {
        try {
            const AnimationController lController(Node::ParseYaml(lFaulty, "Faulty"));
            ADD_FAILURE() << lFaulty;
        } catch (const ContentError& lError) {
            EXPECT_TRUE(std::string_view(lError.what()).starts_with("Faulty:1")) << lError.what();
        }
    }
    Load("clips: {A: {events: {0: [Unheard, Note(1)]}}}");
    m_Player->Play("Missing");
    Pass(1);
    // One error for the state that does not exist and one for the event that nothing answers. Clip
    // A plays on, and the second call of the same event still arrives.
    EXPECT_EQ(TakeErrors(), 2);
    EXPECT_EQ(TakeNotes(), std::vector{1});
}

TEST_F(AnimationTest, AClipFileThatComesRoundToItselfIsRefused)
{
    Resources::AddFile("Test/Ping.clip.yaml", "include: [Test/Pong]\nclips: {A: {}}");
    Resources::AddFile("Test/Pong.clip.yaml", "clips: {B: {}}\ninclude: [test/PING]");
    try {
        Resources::Load<ClipFile>("Test/Ping");
        ADD_FAILURE();
    } catch (const ContentError& lError) {
        // Names are compared without regard to case, but the message quotes the name as written,
        // at the line of the include that closes the circle.
        EXPECT_STREQ(lError.what(), "Test/Pong.clip.yaml:2: 'test/PING' includes itself");
    }
}

TEST_F(AnimationTest, TweensArriveLoopPauseAndEndWithTheirTarget)
{
    Load("clips: {A: {}}");
    Vec2 lOnce;
    Vec2 lLooped;
    const Tween lFirst = Tween::Start(*m_Player, {0, 0}, {33, 1}, 0.5F, [&](Vec2 aIt) { lOnce = aIt; });
    const Tween lSecond = Tween::Start(*m_Player, {0, 0}, {60, 0}, 1, [&](Vec2 aIt) { lLooped = aIt; },
                                       {.ease = Ease::Linear, .loop = true});
    RunFrames(75);
    EXPECT_EQ(lOnce, Vec2(33, 1));
    EXPECT_FALSE(lFirst.IsPlaying());
    lSecond.Pause();
    RunFrames(10);
    // 75 frames are 1.25 seconds, a quarter into the second pass: 60 * 0.25 = 15. The ten frames
    // of the pause add nothing.
    EXPECT_NEAR(lLooped.x, 15, 0.01F);

    lSecond.Resume();
    EXPECT_TRUE(lSecond.IsPlaying());
    m_Doll->Destroy();
    RunFrames(10);
    // One frame is worth 1, so the tween took a single step after Destroy and then ended with its
    // target.
    EXPECT_NEAR(lLooped.x, 16, 0.01F);
}

} // namespace
} // namespace tumble
