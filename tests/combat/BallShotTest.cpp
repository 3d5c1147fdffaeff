/*
 * Plays shots of the ball through the shot screen and checks how strikes are judged and recorded,
 * when a shot is refused, and that runs end by themselves. Shot writes the script for a throw, and
 * Ball fetches the current ball so that a test can read its combo and its list of results. Runs
 * are followed through the shared mGameShotState until it reaches GAME_END, after which the saved
 * library is counted. The first tests stage single cases; the parameterised suites after them
 * sweep slider values, seeds and starting camps.
 */
#include "combat/ball/BallObject.h"
#include "combat/ball/ShotControlUI.h"
#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "data/ConstStringsManager.h"
#include "platform/objects/World.h"
#include "platform/ui/UiText.h"
#include "support/RoadTest.h"
#include "ui/UiObjectUtility.h"
#include "ui/hud/NoticeMessage.h"
#include "world/events/EventUtility.h"
#include "world/events/WayPointCampObject.h"

#include <cmath>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tumble {
namespace {

using enum eBALL_RESULT_TYPE;

// The frames from the first press until the marker is at the centre again, and at an end.
constexpr int kPerfectWait = 100;
// The marker needs 50 frames from the centre to an end and 50 back, so 100 frames bring it home
// and 48 stop it near the end.
constexpr int kWorstWait = 48;

// Builds the script for one throw. Both sliders are set before the first tap starts the marker,
// and aWait frames later the second tap stops it. The text ends without a line break, so callers
// add their own steps starting with one.
std::string Shot(float aForward, float aUpward, int aWait)
{
    return Format("slide MainControlUI.OnChangeValue#0 {0}\nslide MainControlUI.OnChangeValue#1 {1}\n"
                  "tap ShotControlUI.Shot\nframes {2}\ntap ShotControlUI.Shot",
                  aForward, aUpward, aWait);
}

// Looked up again at each call. A current ball must exist by then.
BallObject& Ball()
{
    return *EventUtility::Instance().mCurrentBallObject;
}

using BallShotTest = RoadTest;

TEST_F(BallShotTest, StrikesAreJudgedPaidAndThrowTheBallOn)
{
    const Ref<NpcPlayer> lKing = PlacePerson("NpcPlayer:King", 0.7F);
    const int lGold = Player().GetGold();
    Play(Shot(0.5F, 0.1F, kWorstWait) + "\nuntil ball.combo == 1 120\nframes 2\nexpect player.vy > 2");
    EXPECT_FALSE(Ball().m_bFirstBound);
    EXPECT_LT(lKing->GetHP(), lKing->GetMaxHP());
    EXPECT_EQ(Ball().mHitTheKingCount, 1);
    // The strike pays the king's fame: with 100 gold and a fame of 50 the player ends with 150.
    EXPECT_EQ(Player().GetGold(), lGold + lKing->mFame);

    const ResultStringData& lResult = Ball().mListBallResults.at(0);
    EXPECT_EQ(std::tie(lResult.mResultType, lResult.mName, lResult.mTitle, lResult.mModifyFame),
              std::tuple(ATTACK_BAD_ONE, lKing->GetName(), "King", lKing->mFame));
    EXPECT_FALSE(lResult.mResultStringKey.empty());
}

TEST_F(BallShotTest, KillingAnAttackerThrowsHimAndSavesALife)
{
    const Ref<NpcPlayer> lElder = PlacePerson("NpcPlayer:Elder", -2);
    const Ref<NpcPlayer> lVictim = PlacePerson("NpcPlayer:Minister", 0.7F);
    // One HP left makes the strike a killing one, and the target set next makes the victim an
    // attacker.
    lVictim->SetHP(1);
    lVictim->SetTarget(lElder);
    Play(Shot(0.5F, 0.1F, kWorstWait) + "\nuntil ball.combo == 1 120\nframes 30");
    ASSERT_EQ(Ball().mListBallResults.size(), 2U);
    EXPECT_EQ(Ball().mListBallResults[0].mResultType, KILL_BAD_ONE);
    const ResultStringData& lRescue = Ball().mListBallResults[1];
    // The second record names the person saved in mName and the killed attacker in mTargeted.
    EXPECT_EQ(std::tie(lRescue.mResultType, lRescue.mName, lRescue.mTargeted),
              std::tuple(LIFE_SAVING, lElder->GetName(), lVictim->GetName()));
    EXPECT_GT(lVictim->m_Body->GetPosition().x, lVictim->GetEntity().GetPosition().x + 0.5F);
}

TEST_F(BallShotTest, ARescueIsRecordedWhateverWasRescued)
{
    const Ref<Entity> lEye = Place("Game/Objects/Creatures/EyeMon", "EyeMon", {-3, 1.1F});
    const Ref<NpcPlayer> lVictim = PlacePerson("NpcPlayer:Minister", 0.7F);
    lVictim->SetHP(1);
    // The target is a creature known just by its BaseObject, so the record has to take its name
    // from there.
    lVictim->m_TargetBaseObject = lEye->GetComponent<BaseObject>();
    Play(Shot(0.5F, 0.1F, kWorstWait) + "\nuntil ball.combo == 1 120\nframes 2");
    ASSERT_EQ(Ball().mListBallResults.size(), 2U);
    EXPECT_EQ(std::tie(Ball().mListBallResults[1].mResultType, Ball().mListBallResults[1].mName),
              std::tuple(LIFE_SAVING, lEye->GetComponent<BaseObject>()->GetName()));
}

TEST_F(BallShotTest, BeforeTheShotThePlayerWalksThroughPeople)
{
    const Ref<NpcPlayer> lPerson = PlacePerson("NpcPlayer:Minister", 0.6F);
    lPerson->m_eCurrentAiType = eAI_TYPE::DISABLE;
    // Measured against where the person is now, so pushing the person along does not count as
    // walking through.
    const auto lIsPast = [&] {
        return Player().GetEntity().GetPosition().x > lPerson->GetEntity().GetPosition().x + 0.5F;
    };
    Play("hold Right");
    for (int lFrame = 0; lFrame < 180 && !lIsPast(); ++lFrame) {
        m_Game.RunFrames(1);
    }
    EXPECT_TRUE(lIsPast());
}

TEST_F(BallShotTest, ABoxIsRecordedWithTheGoldThatItHeld)
{
    Place("Game/Objects/MapObjects/Box", "Box", {0.6F, -0.2F});
    Play(Shot(0.5F, 0.1F, kWorstWait) + "\nuntil ball.results == 1 120");
    EXPECT_EQ(Ball().mListBallResults[0].mTitle, "20");
    EXPECT_TRUE(Ball().m_bFirstBound);
}

TEST_F(BallShotTest, TheShotIsRefusedWithAFullLibraryAndWithAnEmptyHand)
{
    // The hand is empty from the start, so the first refusal also shows that the full library is
    // reported ahead of it.
    Player().AllReleaseHandEquipment(true);
    LibraryList& lLibrary = EventUtility::Instance().mListLibraryData;
    lLibrary.assign(40, std::make_shared<LibraryData>());
    Play("tap ShotControlUI.Shot\nsee \"full at 40\" 60\nexpect shot == BEFORE_SHOT\nframes 30\nkey enter\nuntil "
         "screens.length == 0");
    // With 39 records there is room again, and the empty hand is the reason left to refuse.
    lLibrary.pop_back();
    Play("await ShotControlUI.Shot\ntap ShotControlUI.Shot\nuntil top == CommonPopup 60\nexpect shot == BEFORE_SHOT");
}

TEST_F(BallShotTest, PerfectModeForgivesANearMissOnceAndSlowsTime)
{
    const Ref<ShotControlUI> lControl = UiObjectUtility::Instance().GetShotControlUI();
    lControl->mIsPerfectMode = true;
    // Five frames put the marker about 0.05 of the bar off the centre, yet the impact must still
    // be the full 1.
    Play(Shot(1, 1, 5) + "\nexpect ball.impact == 1\nuntil timeScale < 0.01 120\nframes 55\nexpect shot == SHOT_READY");
    EXPECT_FALSE(lControl->mIsPerfectMode);
    Play("frames 15\nexpect timeScale == 1\nexpect shot == AFTER_SHOT\nexpect player.vy > 15");
}

TEST_F(BallShotTest, ARunGivenUpInSlowMotionStaysEndedAndLeavesOneRecord)
{
    Play(Shot(1, 1, kPerfectWait) + "\nuntil timeScale < 0.01 120");
    // The second round asks for the end of a run that has already ended; it must not start anew or
    // add a record.
    for (int i = 0; i < 2; ++i) {
        Ball().mAbsoluteGameOver = true;
        Play("frames 100\nexpect shot == GAME_END\nexpect timeScale == 1");
    }
    Play("until shot == GAME_RESULT\nframes 300\nexpect save.mListLibraryData.length == 1");
}

TEST_F(BallShotTest, TheEndOfARunIsNotWrittenOverAnEarlierNotice)
{
    ASSERT_FALSE(World::FindAll<NoticeMessage>().empty()) << "the field opens with a saying";
    UiObjectUtility::Instance().OpenNoticeMessage(colors::kWhite, 20, "Lower down", {0, -300}, nullptr, {50, 900, 50},
                                                  eEVENT::NONE);
    Play(Shot(0, 0, kWorstWait) + "\nuntil shot == GAME_END 600\nframes 2");
    std::vector<std::string> lTexts;
    for (const Ref<NoticeMessage>& lNotice : World::FindAll<NoticeMessage>()) {
        lTexts.push_back(lNotice->m_Text->GetText());
    }
    // Exactly these two may remain: the opening saying is gone, and the notice of the end stands
    // beside the earlier one.
    EXPECT_THAT(lTexts, testing::UnorderedElementsAre("Lower down", ConstString("GameEnd")));
}

TEST_F(BallShotTest, ALevelGainedAtTheEndNeitherHurriesTheNextLifeNorPreventsIt)
{
    Ball().mAbsoluteGameOver = true;
    // Experience arrives while the run is ending. The result must still be showing 400 frames
    // later, because it waits for the story box to be dismissed.
    Play("frames 200\nexp 500\nuntil shot == GAME_RESULT\nframes 400\nexpect shot == GAME_RESULT");
    Play("dismiss StoryBox.DoNext\nframes 60\nexp 5000\nuntil shot == BEFORE_SHOT 300");
}

struct Throw {
    float forward;
    float upward;
    int wait;
    // How far before the far end of the field it is thrown from; 0 for the start of a new game.
    float beforeTheEnd = 0;
};

class ShotSweepTest : public PlayTest, public testing::WithParamInterface<Throw> {};

TEST_P(ShotSweepTest, LeavesTheGroundStaysInTheWorldAndEndsByItself)
{
    constexpr int kLongestRun = 60 * 60;
    // Nearer than this, a person who is still switched off could be flown through.
    constexpr float kReach = 1.5F;
    Step("new-game");
    std::vector<Ref<Entity>> lPeople;
    for (Entity* lRoot : World::GetRoots()) {
        if (lRoot->GetTag() == GlobalStatic::TAG_NPC_OBJECT_NAME) {
            lPeople.emplace_back(*lRoot);
        }
    }
    ASSERT_FALSE(lPeople.empty());
    if (GetParam().beforeTheEnd > 0) {
        const float lEnd = World::Find("TeleportZoneEnd")->GetPosition().x;
        Play(Format("place {0} 1\nframes 90", lEnd - GetParam().beforeTheEnd));
    }
    const Entity& lBody = Ball().GetEntity();
    const float lGround = lBody.GetPosition().y;
    float lHighest = lGround;
    Play(Shot(GetParam().forward, GetParam().upward, GetParam().wait));
    // The comparison relies on the states that end a run coming after the others in the enum.
    for (int lFrame = 0; CommonGameEngine::Instance().mGameShotState < eSHOT_STATE::GAME_END; ++lFrame) {
        ASSERT_LT(lFrame, kLongestRun);
        const Vec2 lAt = lBody.GetPosition();
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // argument.
        ASSERT_TRUE((Rect{-3, -0.5F, 308, 160}.Contains(lAt)));
        for (const Ref<Entity>& lPerson : lPeople) {
            // A person passes when gone, switched on, or more than 1.5 units from the ball.
            ASSERT_TRUE(!lPerson || lPerson->IsActiveSelf() ||
                        glm::distance(Vec2(lPerson->GetPosition()), lAt) > kReach)
                << lPerson->GetName() << " is still switched off in frame " << lFrame;
        }
        lHighest = std::max(lHighest, lAt.y);
        m_Game.RunFrames(1);
    }
    EXPECT_GT(lHighest, lGround + 0.03F);
    Play("until shot == GAME_RESULT 300\nexpect save.mListLibraryData.length == 1");
}

// Every slider at none, half and full, with the marker at an end, half way and at the centre.
std::vector<Throw> Sweep()
{
    constexpr int kHalfWait = (kWorstWait + kPerfectWait) / 2;
    // Two throws outside the grid, the second starting 20 units before the far end. With the 27 of
    // the loops they make 29.
    std::vector<Throw> lThrows = {{1, 0.3F, 20}, {1, 0.5F, kPerfectWait, 20}};
    for (const float lForward : {0.0F, 0.5F, 1.0F}) {
        for (const float lUpward : {0.0F, 0.5F, 1.0F}) {
            for (const int lWait : {kWorstWait, kHalfWait, kPerfectWait}) {
                lThrows.push_back({lForward, lUpward, lWait});
            }
        }
    }
    return lThrows;
}

INSTANTIATE_TEST_SUITE_P(Sliders, ShotSweepTest, testing::ValuesIn(Sweep()), [](const auto& aCase) {
    // Test names may hold no decimal point, hence the sliders times ten: 0.5, 1 and a wait of 74
    // give Forward5Upward10Wait74From0.
    return Format("Forward{0}Upward{1}Wait{2}From{3}", TruncateToInt(aCase.param.forward * 10),
                  TruncateToInt(aCase.param.upward * 10), aCase.param.wait, TruncateToInt(aCase.param.beforeTheEnd));
});

class FirstThrowTest : public PlayTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    FirstThrowTest() : PlayTest({.seed = GetParam()}) {}

    // The values leave the child as its exit status and index the texts in the test below, so the
    // order of both must agree.
    enum eTHROWN { STRUCK, STRUCK_NOBODY, NEVER_ENDED, FAILED };

    // The second tap, now; then the run until somebody is struck or it ends.
    eTHROWN ThrowNow() noexcept
    {
        constexpr int kLongestRun = 60 * 60;
        // Nothing may escape into the test framework, which in the child is a copy. An exception
        // from the script or from RequireClean becomes FAILED.
        try {
            Play("tap ShotControlUI.Shot");
            for (int lFrame = 0; Ball().mCombo == 0; ++lFrame) {
                if (CommonGameEngine::Instance().mGameShotState >= eSHOT_STATE::GAME_END) {
                    return STRUCK_NOBODY;
                }
                if (lFrame > kLongestRun) {
                    return NEVER_ENDED;
                }
                m_Game.RunFrames(1);
            }
            playtest::Driver::RequireClean();
            return STRUCK;
        } catch (...) {
            return FAILED;
        }
    }
};

// A new player stops the marker at any moment. It moves a hundredth of the bar each frame and turns at either end,
// so 200 frames take it from the centre to both ends and back, and one frame is the finest a tap can come. Each
// throw is played in a copy of the process made at its frame, so that every one is the first throw of the same game.
TEST_P(FirstThrowTest, StrikesSomebodyWheneverTheSecondTapComes)
{
    constexpr int kCycle = 200;
    Step("new-game");
    Play("await ShotControlUI.Shot\ntap ShotControlUI.Shot");
    std::vector<std::string> lMisses;
    float lLeast = 1;
    float lMost = 0;
    for (int lFrame = 0; lFrame < kCycle; ++lFrame) {
        const float lImpact = Play("state ball.impact")["state"].AsFloat();
        lLeast = std::min(lLeast, lImpact);
        lMost = std::max(lMost, lImpact);
        const pid_t lThrow = fork();
        ASSERT_GE(lThrow, 0);
        if (lThrow == 0) {
            // _exit skips the exit handlers and the flushing of buffers copied from the parent, so
            // the child adds no second copy of its output.
            _exit(ThrowNow());
        }
        int lStatus = 0;
        // One child at a time: the parent's game stands still until the throw is over, then moves
        // on a single frame.
        ASSERT_EQ(waitpid(lThrow, &lStatus, 0), lThrow);
        ASSERT_TRUE(WIFEXITED(lStatus));
        if (const int lThrown = WEXITSTATUS(lStatus); lThrown != STRUCK) {
            lMisses.push_back(Format("{0} frames after the first tap, with the meter at an impact of {1} %: {2}",
                                     lFrame, std::lround(lImpact * 100),
                                     std::array{"", "nobody struck", "no end", "a failure"}.at(lThrown)));
        }
        m_Game.RunFrames(1);
    }
    // Impact is 0.5 with the marker at an end and 1 at the centre; missing either means the frames
    // did not cover a whole cycle.
    EXPECT_EQ(std::pair(lLeast, lMost), std::pair(0.5F, 1.0F)) << "the sweep did not reach both ends and the centre";
    EXPECT_THAT(lMisses, testing::IsEmpty());
}

// Under seeds 5, 18 and 21 one throw each comes down on the front of a head, which stops it dead.
INSTANTIATE_TEST_SUITE_P(Seeds, FirstThrowTest, testing::Range(1UL, 25UL));

class ShotFromEveryCampTest : public PlayTest, public testing::WithParamInterface<std::string> {};

// The hardest throw, from the start and from each camp, comes to rest within half a minute and leaves its record.
TEST_P(ShotFromEveryCampTest, EndsByItself)
{
    constexpr int kLongestRun = 30 * 60;
    Step("new-game");
    Play("scene " + GetParam() + "\nframes 2\nuntil scene == " + GetParam() + "\nuntil idle == true");
    std::vector<Vec2> lStarts{Vec2(World::Find("StartPoint0")->GetPosition())};
    for (const Ref<WayPointCampObject>& lCamp : World::FindAll<WayPointCampObject>()) {
        lStarts.push_back(Vec2(lCamp->GetEntity().GetPosition()) + Vec2(0, 0.3F));
    }
    ASSERT_GE(lStarts.size(), 2U);
    for (std::size_t i = 0; i < lStarts.size(); ++i) {
        SCOPED_TRACE(Format("from {0}", lStarts[i].x));
        Play(Format("place {0} {1}\nframes 30\nawait ShotControlUI.Shot", lStarts[i].x, lStarts[i].y));
        Play(Shot(1, 1, kPerfectWait));
        for (int lFrame = 0; CommonGameEngine::Instance().mGameShotState < eSHOT_STATE::GAME_END; ++lFrame) {
            ASSERT_LT(lFrame, kLongestRun);
            m_Game.RunFrames(1);
        }
        // Records pile up over the throws, so the third start expects 3. The story box must be
        // dismissed and the field idle before the next start is placed.
        Play(Format("until shot == GAME_RESULT 300\nexpect save.mListLibraryData.length == {0}\n"
                    "dismiss StoryBox.DoNext\nuntil shot == BEFORE_SHOT 600\nuntil idle == true",
                    i + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, ShotFromEveryCampTest,
                         testing::Values("MainGameScene", "LandOfResistance", "LegendaryNavalBase"),
                         [](const auto& aInfo) { return aInfo.param; });

} // namespace
} // namespace tumble
