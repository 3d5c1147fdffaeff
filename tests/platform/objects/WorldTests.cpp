/*
 * Checks the life of entities and components: references, hook order, routines, scene loads,
 * templates and lookups. Witness and Diary append what happens to them to sHeard, and the tests
 * compare that list with the order they expect. The fixture empties the list before each test, and
 * Heard empties it on reading, so each check sees only what came since the one before. Frames are
 * 1/60 s long unless a test calls RunFrame with a length of its own.
 */
#include "support/WorldTest.h"

#include "platform/base/Log.h"
#include "platform/content/Template.h"
#include "platform/objects/Scenes.h"
#include "platform/objects/TypeBuilder.h"

#include <gmock/gmock.h>

namespace tumble {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> sHeard;

enum class Mood { SOUR = -1, CALM, GLAD };

// Tells what happens to it, and does at its frame hook whatever the test likes.
class Witness : public Component {
public:
    static void Describe(TypeBuilder<Witness>& aType)
    {
        // The names given here are those used in YAML and by CallLater. The member is called other
        // because friend is a C++ keyword.
        aType.Field("friend", &Witness::other)
            .Field("mood", &Witness::mood)
            .Field("sizes", &Witness::sizes)
            .Method("Ring", &Witness::Ring);
    }

    void Tell(const std::string& aWhat) const { sHeard.push_back(GetEntity().GetName() + " " + aWhat); }
    void Ring() const { Tell("rang"); }

    // The word is taken by value, as a routine outlives the call that made it and a reference
    // could dangle after the first wait.
    Routine Inner(std::string aWord) const
    {
        co_await RealSeconds{0.5F};
        if (aWord.empty()) {
            Fail("no word");
        }
        Tell(aWord);
    }
    Routine Outer(std::string aWord) const
    {
        Tell("began");
        co_await Inner(aWord);
        co_await EndOfFrame{};
        Tell("end one");
        co_await EndOfFrame{};
        Tell("end two");
        co_await GameSeconds{1};
        Tell("game second");
    }

    Ref<Witness> other;
    Mood mood = Mood::CALM;
    std::vector<int> sizes;
    std::function<void()> onFrame;
    Mood friendsMoodAtCreation = Mood::CALM;
    int steps = 0;

private:
    // Records the friend's mood at this very moment, which shows whether references and the
    // friend's own fields were filled in before the creation hooks ran.
    void OnCreate() override { friendsMoodAtCreation = other ? other->mood : Mood::CALM; }
    // Counted together with the physics steps, so a test that starts from a new Witness expects
    // one more.
    void OnFirstFrame() override { ++steps; }
    void OnPhysicsStep() override { ++steps; }
    void OnFrame() override
    {
        if (onFrame) {
            onFrame();
        }
    }
    void OnDestroy() override { Tell("destroyed"); }
};

class Objects : public WorldTest {
protected:
    Objects()
    {
        RegisterTypes<Witness>();
        sHeard.clear();
    }
    static Ref<Witness> Add(const std::string& aName) { return World::Create(aName)->AddComponent<Witness>(); }
    static std::vector<std::string> Heard() { return std::exchange(sHeard, {}); }
};

TEST_F(Objects, RefStaysAbsentWhenItsSlotIsReused)
{
    const Ref<Entity> lOld = World::Create("Old");
    lOld->Destroy();
    // Destruction waits for the end of the frame, so the reference still holds here.
    EXPECT_TRUE(lOld);
    RunFrames();
    const Ref<Entity> lNew = World::Create("New");
    // The test proves something only if the slot was really reused: the old reference must then
    // tell itself from the new entity in the same place.
    ASSERT_EQ(lNew.GetHandle().slot, lOld.GetHandle().slot);
    EXPECT_FALSE(lOld);
    EXPECT_THROW(lOld->GetName(), std::runtime_error);
}

TEST_F(Objects, HooksRunInCreationOrderAndSurviveEachOther)
{
    const auto lFirst = Add("A");
    const auto lSecond = Add("B");
    const auto lThird = Add("C");
    // Being switched off and on again does not move A behind the others; the order is that of
    // creation.
    lFirst->GetEntity().SetActive(false);
    RunFrames(2);
    lFirst->GetEntity().SetActive(true);
    lFirst->onFrame = [&] {
        lFirst->Tell("ran");
        lFirst->GetEntity().Destroy();
        const auto lBorn = Add("D");
        lBorn->onFrame = [=] { lBorn->Tell("ran"); };
    };
    lSecond->onFrame = [] { Fail("on purpose"); };
    lThird->onFrame = [&] { lThird->Tell("ran"); };
    RunFrames(2);
    // In the first frame A runs, B fails without stopping C, and A goes at the end. D, born during
    // that frame, has its first turn in the next one, after C. B fails once in each frame, hence
    // two errors.
    EXPECT_THAT(Heard(), ElementsAre("A ran", "C ran", "A destroyed", "C ran", "D ran"));
    EXPECT_EQ(TakeErrors(), 2);
}

// Writes down each hook and routine step it is given, in the order the frame gives them.
class Diary final : public Component {
public:
    static void Describe(TypeBuilder<Diary>& /*aType*/) {}

    Routine Keep()
    {
        co_await NextFrame{};
        sHeard.emplace_back("routine");
        co_await EndOfFrame{};
        sHeard.emplace_back("frame end");
    }

    bool doomed = false;

private:
    void OnCreate() override { sHeard.emplace_back("create"); }
    void OnFirstFrame() override { sHeard.emplace_back("first frame"); }
    void OnPhysicsStep() override { sHeard.emplace_back("step"); }
    void OnFrame() override
    {
        sHeard.emplace_back("frame");
        if (doomed) {
            GetEntity().Destroy();
        }
    }
    void OnLateFrame() override { sHeard.emplace_back("late"); }
    void OnDestroy() override { sHeard.emplace_back("destroyed"); }
};

TEST_F(Objects, AFrameRunsItsPhasesInOrder)
{
    RegisterTypes<Diary>();
    const Ref<Diary> lDiary = World::Create("Diary")->AddComponent<Diary>();
    sHeard.emplace_back("added");
    lDiary->StartRoutine(lDiary->Keep());
    // A step takes 0.02 s, so 0.025 s gives one step and leaves 0.005 over. With the 0.01 of the
    // next frame that is 0.015, too little for another, so no "step" is heard there.
    m_World->RunFrame(0.025F);
    EXPECT_THAT(Heard(),
                ElementsAre("create", "added", "first frame", "step", "frame", "routine", "late", "frame end"));
    lDiary->doomed = true;
    m_World->RunFrame(0.01F);
    // An entity destroyed in its frame hook still gets its late hook before it goes.
    EXPECT_THAT(Heard(), ElementsAre("frame", "late", "destroyed"));
}

TEST_F(Objects, PhysicsStepsFollowGameTimeWithCappedCatchUp)
{
    const auto lWitness = Add("A");
    RunSeconds(1);
    EXPECT_EQ(std::exchange(lWitness->steps, 0), 1 + 50);
    // Ten seconds would be 500 steps, but one frame makes 5 at the most.
    m_World->RunFrame(10);
    EXPECT_EQ(std::exchange(lWitness->steps, 0), 5);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(lWitness->steps, 0);
}

TEST_F(Objects, RoutinesWaitAsAsked)
{
    const auto lWitness = Add("A");
    Time::SetScale(0);
    lWitness->StartRoutine(lWitness->Outer("waited"));
    EXPECT_THAT(Heard(), ElementsAre("A began"));
    // Real time runs on at time scale 0, and half a second is 30 frames. The wait ends in the
    // 30th, whose own end then gives "end one"; the second EndOfFrame needs another frame. The
    // game second cannot pass until the scale is 1 again.
    RunFrames(29);
    EXPECT_THAT(Heard(), IsEmpty());
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("A waited", "A end one"));
    RunSeconds(2);
    EXPECT_THAT(Heard(), ElementsAre("A end two"));
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_THAT(Heard(), ElementsAre("A game second"));
}

TEST_F(Objects, RoutinesEndWithAnErrorOrDeactivationButDelayedCallsGoOn)
{
    const auto lFailing = Add("A");
    const auto lSleeper = Add("B");
    lFailing->StartRoutine(lFailing->Outer(""));
    lSleeper->StartRoutine(lSleeper->Outer("never"));
    lSleeper->CallLater("Ring", 1);
    // Even a moment of being inactive ends the routine for good, while the delayed call survives
    // it. The failure in Inner ends the Outer that waits for it too, and counts as one error.
    lSleeper->GetEntity().SetActive(false);
    lSleeper->GetEntity().SetActive(true);
    RunSeconds(3);
    EXPECT_THAT(Heard(), ElementsAre("A began", "B began", "B rang"));
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(Objects, ASceneLoadTakesAllButKeptObjectsAndTheirCalls)
{
    Resources::AddFile("Scenes/TestScene.yaml",
                       "children: {Left: {Witness: {friend: Right}}, Right: {Witness: {mood: GLAD}}}");
    const auto lKept = Add("Kept");
    lKept->GetEntity().KeepAcrossScenes();
    lKept->CallLater("Ring", 1);
    Add("Gone")->CallLater("Ring", 1);
    const auto lLoad = Scenes::LoadAsync("TestScene");
    // Holds the loaded scene back, so the old objects stay until the test lets it enter. Gone is
    // then destroyed before its call is due, and the call goes with it.
    lLoad->mayEnter = false;
    RunFrames(5);
    EXPECT_FALSE(lLoad->done);
    lLoad->mayEnter = true;
    RunSeconds(2);
    EXPECT_THAT(Heard(), ElementsAre("Gone destroyed", "Kept rang"));
    // Left comes before Right in the file, yet saw its mood on creation.
    EXPECT_EQ(World::Find("Left")->GetComponent<Witness>()->friendsMoodAtCreation, Mood::GLAD);
    EXPECT_THROW(Scenes::Load("Nowhere"), std::runtime_error);
}

TEST_F(Objects, TemplatesExtendNestAndOverrideAndCopiesPointAtThemselves)
{
    Resources::AddFile("Test/Arm.yaml", R"(
Witness: {friend: Hand, sizes: [1, 2]}
children:
  Hand: {position: [1, 0], Witness: {mood: GLAD, sizes: [5]}}
  Ring: {})");
    // The # tells apart two children that are both named Arm. The second one replaces the list of
    // sizes, drops Ring with ~ and changes its Hand by path, which leaves the Hand's own sizes as
    // they were.
    const auto lBody = Make(R"(
children:
  Arm#1: {extends: test/ARM}
  Arm#2: {extends: Test/Arm, Witness: {sizes: [3]}, children: {Ring: ~}}
  Arm#2/Hand: {Witness: {mood: SOUR}})");
    const auto lArm = lBody->Clone()->GetChild(1);
    const auto lWitness = lArm->GetComponent<Witness>();
    EXPECT_EQ(lArm->GetName(), "Arm");
    EXPECT_EQ(lArm->GetChildCount(), 1);
    EXPECT_THAT(lWitness->sizes, ElementsAre(3));
    EXPECT_EQ(lWitness->friendsMoodAtCreation, Mood::SOUR);
    EXPECT_THAT(lWitness->other->sizes, ElementsAre(5));
    // The copy's friend must be the Hand inside the copy, not the one in the object it was cloned
    // from.
    EXPECT_TRUE(lWitness->other->GetEntity().IsWithin(*lArm));
    EXPECT_EQ(lBody->GetChild(0)->GetComponent<Witness>()->other->mood, Mood::GLAD);
}

TEST_F(Objects, AFaultyFileNamesItsLineAndLeavesNothingBehind)
{
    std::string lRepeatedText = "d: [&a " + std::string(std::size_t{1} << 20, 'x');
    for (int i = 0; i < 20; ++i) {
        lRepeatedText += ", *a";
    }
    lRepeatedText += "]";
    const std::pair<const char*, const char*> kCases[] = {
        {"Nobody: {}", "no component 'Nobody'"},
        {"Witness: {age: 3}", "no field 'age'"},
        {"Witness: {mood: ANGRY}", "none of SOUR, CALM, GLAD"},
        {"Witness: {friend: Nowhere}", "no object 'Nowhere'"},
        {"Witness: {sizes: [a]}", "expected a number"},
        {"layer: Attic", "no layer 'Attic'"},
        {"extends: Test/Made", "extends itself"},
        {"children: {A/B: {}}", "no child 'A'"},
        {"tag: Again", "twice"},
        {"position: [1, }", ""},
        // Each level repeats the one before ten times.
        {"d: [&a [1, 1, 1, 1, 1, 1, 1, 1, 1, 1], &b [*a, *a, *a, *a, *a, *a, *a, *a, *a, *a], "
         "&c [*b, *b, *b, *b, *b, *b, *b, *b, *b, *b], &e [*c, *c, *c, *c, *c, *c, *c, *c, *c, *c], "
         "[*e, *e, *e, *e, *e, *e, *e, *e, *e, *e], [*e, *e, *e, *e, *e, *e, *e, *e, *e, *e]]",
         "stands for over 100000 values"},
        // A long text and few aliases of it: 21 MiB of text from a line of 1 MiB.
        {lRepeatedText.c_str(), "bytes of text more than it holds"},
    };
    for (const auto& [lLine, lMessage] : kCases) {
        const auto lMake = [&, lYaml = std::string("tag: Thing\n") + lLine] { Make(lYaml); };
        EXPECT_THAT(lMake,
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("Test/Made.yaml:2: "), HasSubstr(lMessage))));
    }
    // Objects already begun when a fault was found must be gone as well.
    EXPECT_EQ(World::GetEntityCount(), 0);
}

TEST_F(Objects, FindingSeesActiveObjectsByWholeNameThenByPath)
{
    const auto lRoot =
        Make("{name: Hud, children: {Clock: {tag: Dial}, Odd: {name: Hud/Pad}, Pad: {}, Hidden: {active: false}}}");
    // The second child bears the name "Hud/Pad" itself and wins over the child Pad, which that
    // path would lead to.
    EXPECT_EQ(World::Find("Hud/Pad"), lRoot->GetChild(1));
    EXPECT_EQ(World::Find("Hud/Clock"), World::FindWithTag("Dial"));
    EXPECT_FALSE(World::Find("Hidden"));
    EXPECT_TRUE(lRoot->FindChild("Hidden"));
    lRoot->SetActive(false);
    EXPECT_FALSE(World::FindWithTag("Dial"));
}

TEST_F(Objects, LeavingAMirroredParentKeepsThePose)
{
    const auto lHand =
        Make("{position: [5, 1], scale: [-2, 2], rotation: 20, children: {Hand: {position: [1, 0], rotation: 30}}}")
            ->GetChild(0);
    // A point off both axes shows a lost mirroring as well as a wrong angle. The parent's scale is
    // 2 in size on both axes, so the rotated child has no shear, which a position, rotation and
    // scale could not hold.
    const Vec2 lTip = lHand->GetWorldMatrix().Point({1, 2});
    lHand->SetParent(nullptr);
    EXPECT_LT(glm::distance(lHand->GetWorldMatrix().Point({1, 2}), lTip), 1e-4F);
}

} // namespace
} // namespace tumble
