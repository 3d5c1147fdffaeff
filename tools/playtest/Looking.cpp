/*
 * Answers questions about the game and checks expectations against it. State, Expect and Until
 * read through ReadState, while Texts, See and Unclipped look at the texts visible at that moment.
 * Expect and Unclipped judge the present frame and fail at once; Until and See run frames, one at
 * a time, until their condition holds or their patience is used up. Answers are maps with one
 * named entry, and the checks return an empty Node when they pass.
 */
#include "playtest/Driver.h"

#include "actors/BaseObject.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Renderer.h"
#include "platform/objects/Codec.h"
#include "platform/ui/UiInspection.h"
#include "playtest/GameState.h"

#include <chrono>
#include <compare>
#include <numeric>

// The commands that look at the game.
namespace tumble::playtest {
namespace {

using codec::Write;

// Scalars are spelled without JSON quotes, so a script can write scene == LogoScene; lists and
// maps are compared by their JSON.
std::string Spell(const Node& aValue)
{
    return aValue.IsScalar() ? aValue.AsText() : aValue.ToJson();
}

// Numbers compare as numbers, anything else as its text. What is not there is "null" and has no order.
bool Holds(const Node& aActual, const std::string& aOperator, const std::string& aExpected)
{
    // Both sides must be numbers to be compared as such. 9 < 10 then holds, whereas as text "9"
    // comes after "10".
    const std::optional<double> lNumber = aActual.IsNumber() ? ParseDouble(aExpected) : std::nullopt;
    std::partial_ordering lOrder = Spell(aActual) <=> aExpected;
    if (lNumber) {
        lOrder = *ParseDouble(aActual.AsText()) <=> *lNumber;
    } else if (!aActual && std::is_neq(lOrder)) {
        // With an unordered result only != holds. A missing value thus passes "!= 5" but fails "==
        // 5", "< 5" and ">= 5"; "== null" keeps its equal order from the text comparison.
        lOrder = std::partial_ordering::unordered;
    }
    const std::pair<std::string_view, bool> lOutcomes[] = {{"==", std::is_eq(lOrder)}, {"!=", std::is_neq(lOrder)},
                                                           {"<", std::is_lt(lOrder)},  {"<=", std::is_lteq(lOrder)},
                                                           {">", std::is_gt(lOrder)},  {">=", std::is_gteq(lOrder)}};
    for (const auto& [lOperator, lHolds] : lOutcomes) {
        if (lOperator == aOperator) {
            return lHolds;
        }
    }
    Fail("there is no comparison '" + aOperator + "'");
}

bool IsShown(const std::string& aPiece)
{
    // The piece must lie within one visible text; words spread over two labels do not match.
    const std::vector<VisibleText> lTexts = ListVisibleTexts();
    return std::any_of(lTexts.begin(), lTexts.end(),
                       [&](const VisibleText& aText) { return Contains(aText.text, aPiece); });
}

Node DescribeObject(const Component& aComponent)
{
    const Entity& lEntity = aComponent.GetEntity();
    Node lObject = MapOf({{"name", Write(lEntity.GetName())},
                          {"class", Write(aComponent.GetType().GetName())},
                          {"active", Write(lEntity.IsActive())},
                          {"x", Write(lEntity.GetPosition().x)},
                          {"y", Write(lEntity.GetPosition().y)}});
    // Only components derived from BaseObject have hp and state, so the other entries lack these
    // keys.
    if (const auto* lActor = dynamic_cast<const BaseObject*>(&aComponent)) {
        lObject.Set("hp", Write(lActor->GetHP()));
        lObject.Set("state", Node::Text(std::string(EnumName(lActor->GetState()))));
    }
    return lObject;
}

} // namespace

Node Driver::State(const Words& aWords)
{
    // The answer sits under "state" whether a path was given or not.
    return MapOf({{"state", aWords.empty() ? ReadState() : ReadState(aWords[0])}});
}

Node Driver::Controls(const Words& /*aWords*/)
{
    Node lList = Node::List();
    for (const ReachableControl& lControl : ListReachableControls()) {
        const Node lNames = MapOf(
            {{"name", Write(lControl.name)}, {"handler", Write(lControl.handler)}, {"text", Write(lControl.text)}});
        // The fields of the rectangle are merged in beside the names, not nested under a key of
        // their own.
        lList.Append(lNames.MergedWith(Write(lControl.rect)));
    }
    return MapOf({{"controls", lList}});
}

Node Driver::Texts(const Words& /*aWords*/)
{
    Node lList = Node::List();
    for (const VisibleText& lText : ListVisibleTexts()) {
        lList.Append(
            MapOf({{"name", Write(lText.name)}, {"text", Write(lText.text)}, {"clipped", Write(lText.clipped)}}));
    }
    return MapOf({{"texts", lList}});
}

Node Driver::Objects(const Words& aWords)
{
    // Checked first, so that a misspelt class fails instead of looking like a class without
    // objects.
    if (!TypeInfo::Find(aWords[0])) {
        Fail("there is no class '" + aWords[0] + "'");
    }
    Node lList = Node::List();
    for (const Ref<Component>& lComponent : World::FindAll<Component>(Search::All)) {
        // Subclasses match too, and an entity is listed once for each of its matching components.
        if (lComponent->GetType().IsA(aWords[0])) {
            lList.Append(DescribeObject(*lComponent));
        }
    }
    return MapOf({{"objects", lList}});
}

Node Driver::Sounds(const Words& /*aWords*/)
{
    // Taking the list empties it, so each call tells the sounds since the previous one. Restart
    // does not clear it.
    return MapOf({{"sounds", Write(std::exchange(m_listSounds, {}))}});
}

Node Driver::Screenshot(const Words& aWords)
{
    // The name is passed on as written; unlike with include, it is not taken from the folder of
    // the script.
    Renderer::Get().SaveScreenshot(aWords[0]);
    return {};
}

Node Driver::Stats(const Words& aWords)
{
    // At least one frame is run, even for 0 or less, so the mean and the last element below exist.
    std::vector<double> lTimes(std::max(ToInt(aWords[0]), 1));
    for (double& lTime : lTimes) {
        const auto lStart = std::chrono::steady_clock::now();
        RunFrames(1);
        lTime = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - lStart).count();
    }
    std::sort(lTimes.begin(), lTimes.end());
    // Comes after the timed loop, so that its cost is in none of the times, and before the draw
    // calls are read.
    Renderer::Get().Capture();
    return MapOf(
        {{"stats",
          MapOf({{"meanMs", Write(float(std::accumulate(lTimes.begin(), lTimes.end(), 0.0) / double(lTimes.size())))},
                 {"p99Ms", Write(float(lTimes[lTimes.size() * 99 / 100]))},
                 {"maxMs", Write(float(lTimes.back()))},
                 {"drawCalls", Write(Renderer::Get().GetDrawCalls())}})}});
}

Node Driver::Expect(const Words& aWords)
{
    const Node lActual = ReadState(aWords[0]);
    if (!Holds(lActual, aWords[1], aWords[2])) {
        Fail(Format("{0} is {1}, not {2} {3}", aWords[0], lActual.ToJson(), aWords[1], aWords[2]));
    }
    return {};
}

Node Driver::Until(const Words& aWords)
{
    int lLeft = aWords.size() > 3 ? ToInt(aWords[3]) : kDefaultPatience;
    // The condition is tested before each frame, so one that already holds costs no time, and N =
    // 0 is a plain check.
    while (lLeft-- > 0 && !Holds(ReadState(aWords[0]), aWords[1], aWords[2])) {
        RunFrames(1);
    }
    // Decides the outcome after the last frame and words the failure. When the loop ended because
    // the condition held, no frame has run since, so this passes.
    return Expect(aWords);
}

Node Driver::See(const Words& aWords)
{
    // At most N frames are run, with a look before the first and after each, so a text that
    // appears in the last frame still counts.
    for (int lLeft = aWords.size() > 1 ? ToInt(aWords[1]) : kDefaultPatience; !IsShown(aWords[0]); --lLeft) {
        if (lLeft <= 0) {
            Fail("no text shows '" + aWords[0] + "'");
        }
        RunFrames(1);
    }
    return {};
}

Node Driver::Unclipped(const Words& /*aWords*/)
{
    for (const VisibleText& lText : ListVisibleTexts()) {
        if (lText.clipped) {
            Fail(Format("the text of {0} is clipped: {1}", lText.name, lText.text));
        }
    }
    return {};
}

} // namespace tumble::playtest
