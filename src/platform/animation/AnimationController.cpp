/*
 * Turns a controller file into a table of states and the transitions between them, which
 * AnimationPlayer then walks. The constructor reads the flags first, then makes one state of each
 * clip, then resolves the start state and the transitions, because each step looks up names that
 * an earlier one has stored. Names become indices and bits here, and an unknown one fails at
 * loading, so that the player can use them unchecked.
 */
#include "platform/animation/AnimationController.h"

#include "platform/animation/ClipFile.h"
#include "platform/base/Strings.h"
#include "platform/objects/Codec.h"

#include <limits>

namespace tumble {
namespace {

// A star stands for any text. Only the last star met is ever tried further on, which is enough for stars alone and
// keeps a pattern of many stars from trying every way to share a long name among them.
bool Matches(std::string_view aPattern, std::string_view aName)
{
    if (aPattern.find('*') == std::string_view::npos) {
        // The word "any" matches every name when it stands alone; in a pattern with a star it is
        // ordinary text.
        return aPattern == aName || aPattern == "any";
    }
    std::size_t lAt = 0;
    std::size_t lStar = std::string_view::npos;
    std::size_t lStarTakes = 0;
    for (std::size_t i = 0; i < aName.size();) {
        if (lAt < aPattern.size() && aPattern[lAt] == '*') {
            lStar = lAt++;
            lStarTakes = i;
        } else if (lAt < aPattern.size() && aPattern[lAt] == aName[i]) {
            ++lAt;
            ++i;
        } else if (lStar != std::string_view::npos) {
            // On a mismatch the last star takes one more character and matching resumes behind it.
            // For "a*bc" and "abbc" the star first takes nothing, "b" fits, the second "b" is not
            // "c", so the star takes the first "b" and the rest fits.
            lAt = lStar + 1;
            i = ++lStarTakes;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars may be left over, as in "run*" for "run".
    return aPattern.find_first_not_of('*', lAt) == std::string_view::npos;
}

// For each state, whether the pattern or one of a list of them names it.
std::vector<bool> Select(const Node& aPatterns, const std::vector<AnimationController::State>& aStates)
{
    std::vector<bool> lSelected(aStates.size());
    for (const Node& lPattern : aPatterns.IsScalar() ? std::vector{aPatterns} : aPatterns.Items()) {
        bool lFound = false;
        for (std::size_t i = 0; i < aStates.size(); ++i) {
            if (Matches(lPattern.AsText(), aStates[i].name)) {
                lSelected[i] = true;
                lFound = true;
            }
        }
        if (!lFound) {
            // A pattern that fits no state is taken for a mistake in the file, even beside others
            // in the list that do fit.
            lPattern.Fail("there is no state '" + lPattern.AsText() + "'");
        }
    }
    return lSelected;
}

} // namespace

AssetRef<AnimationController> AnimationController::LoadAsset(std::string_view aPath)
{
    const std::optional<Node> lDocument = Resources::ReadDocument(std::string(aPath) + ".controller.yaml");
    return lDocument ? std::make_shared<AnimationController>(*lDocument) : nullptr;
}

AnimationController::AnimationController(const Node& aFile)
{
    constexpr float kUsualFade = 0.1F;
    aFile.AllowKeys({"include", "names", "pairs", "poses", "clips", "flags", "start", "fade", "transitions"});
    m_listFlags = ReadAs<std::vector<std::string>>(aFile["flags"]);
    // FlagSet has 64 bits, and a further flag would shift its bit out of range in FindFlag.
    if (m_listFlags.size() > std::numeric_limits<FlagSet>::digits) {
        aFile["flags"].Fail("a controller has at most 64 flags");
    }
    const ClipFile lClips(aFile);
    for (const AssetRef<AnimationClip>& lClip : lClips.GetClips()) {
        // The size before the push is the index that the new state is about to get.
        m_StateIndex[lClip->name] = m_listStates.size();
        m_listStates.push_back({lClip->name, lClip, {}});
    }
    if (m_listStates.empty()) {
        aFile.Fail("a controller needs a clip");
    }
    m_nStartState = aFile["start"] ? ReadState(aFile["start"].AsText(), aFile["start"]) : 0;

    const float lFade = ReadOr(aFile["fade"], kUsualFade);
    for (const Node& lTransition : aFile["transitions"].Items()) {
        ReadTransition(lTransition, lFade);
    }
    // Comes after the written transitions, so that the way to `next` stands last and gives way to
    // them.
    for (State& lState : m_listStates) {
        FinishState(lState, aFile, lFade);
    }
}

std::optional<std::size_t> AnimationController::FindState(std::string_view aName) const
{
    const auto lFound = m_StateIndex.find(aName);
    return lFound == m_StateIndex.end() ? std::nullopt : std::optional(lFound->second);
}

AnimationController::FlagSet AnimationController::FindFlag(std::string_view aName) const
{
    const auto lFound = std::ranges::find(m_listFlags, aName);
    // The third flag gives 1 << 2, which is 4. Zero is free to mean "no such flag", since a real
    // one has its bit set.
    return lFound == m_listFlags.end() ? 0 : FlagSet(1) << (lFound - m_listFlags.begin());
}

std::size_t AnimationController::ReadState(const std::string& aName, const Node& aWhere) const
{
    const std::optional<std::size_t> lState = FindState(aName);
    if (!lState) {
        aWhere.Fail("there is no state '" + aName + "'");
    }
    return *lState;
}

AnimationController::FlagSet AnimationController::ReadFlag(std::string_view aName, const Node& aWhere) const
{
    const FlagSet lFlag = FindFlag(aName);
    if (lFlag == 0) {
        aWhere.Fail("there is no flag '" + std::string(aName) + "'");
    }
    return lFlag;
}

void AnimationController::ReadTransition(const Node& aNode, float aDefaultFade)
{
    aNode.AllowKeys({"from", "except", "to", "when", "after", "fade"});
    Transition lTransition{.to = ReadState(aNode.Require("to").AsText(), aNode),
                           .after = ReadOr(aNode["after"], 0.0F),
                           .fade = ReadOr(aNode["fade"], aDefaultFade)};
    // "run -hurt" needs run on and hurt off. Empty words, from doubled spaces, are skipped.
    for (const std::string& lWord : Split(ReadOr(aNode["when"], std::string()), " ")) {
        if (lWord.starts_with('-')) {
            lTransition.needsOff |= ReadFlag(lWord.substr(1), aNode);
        } else if (!lWord.empty()) {
            lTransition.needsOn |= ReadFlag(lWord, aNode);
        }
    }
    const std::vector<bool> lFrom = Select(aNode.Require("from"), m_listStates);
    const std::vector<bool> lExcept = Select(aNode["except"], m_listStates);
    for (std::size_t i = 0; i < m_listStates.size(); ++i) {
        // A state gets no transition to itself: with "from: any" it would otherwise enter itself
        // again and again and stay at its beginning.
        if (lFrom[i] && !lExcept[i] && i != lTransition.to) {
            m_listStates[i].transitions.push_back(lTransition);
        }
    }
}

// Adds the way to the clip's `next`, and makes sure that the flags it names exist.
void AnimationController::FinishState(State& aState, const Node& aFile, float aDefaultFade) const
{
    if (!aState.clip->next.empty()) {
        // An `after` of 1 means one full pass, and no flags are asked for.
        aState.transitions.push_back({.to = ReadState(aState.clip->next, aFile), .after = 1, .fade = aDefaultFade});
    }
    for (const AnimationClip::Event& lEvent : aState.clip->events) {
        // Method names are not checked here, since the objects that have them are known only when
        // the event fires.
        if (lEvent.kind != AnimationClip::Event::Kind::Call) {
            ReadFlag(lEvent.name, lEvent.source);
        }
    }
    for (const AnimationClip::Hold& lHold : aState.clip->holds) {
        ReadFlag(lHold.flag, aFile);
    }
}

} // namespace tumble
