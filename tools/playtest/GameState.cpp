/*
 * Gathers what a script can ask about the running game into one tree of Nodes. The table kParts
 * pairs each top-level name with a function that reads it afresh from the game's singletons, so
 * nothing is cached between calls. The full ReadState calls all of them; the one with a path calls
 * only the function for its first key and then descends with Step. An unknown first key fails, but
 * a later key that leads nowhere gives an empty Node, as do the player and the ball while there is
 * none.
 */
#include "playtest/GameState.h"

#include "actors/player/PlayerBase.h"
#include "combat/ball/BallObject.h"
#include "combat/ball/ShotControlUI.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "data/ConstStringsManager.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/objects/Codec.h"
#include "platform/objects/Scenes.h"
#include "platform/objects/World.h"
#include "platform/physics/Body.h"
#include "save/PlayerDataManager.h"
#include "ui/UIManager.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventUtility.h"
#include "world/scenes/FadeEventObject.h"

#include <numeric>

namespace tumble::playtest {
namespace {

using codec::Write;

// Enums are told by name instead of number, so scripts compare with words such as END_IN.
template <class E>
Node NameOf(E aValue)
{
    return Node::Text(std::string(EnumName(aValue)));
}

Node Fade()
{
    const Ref<FadeEventObject> lFade = EventUtility::Instance().GetFadeEventObject();
    // Without a fade object the state is told as FADING, which keeps Idle false until there is
    // one.
    return NameOf(lFade ? lFade->m_eFadeState : eFADE_STATE::FADING);
}

Node Screens()
{
    Node lNames = Node::List();
    for (const Ref<UIBase>& lScreen : UIManager::Instance().GetUIStack()) {
        // An empty reference still gets an entry, so that length and indices match the real stack.
        lNames.Append(Node::Text(lScreen ? lScreen->GetType().GetName() : ""));
    }
    return lNames;
}

Node Top()
{
    const Node lScreens = Screens();
    return lScreens.Items().empty() ? Node::Text("") : lScreens.Items().back();
}

Node Idle()
{
    // The loading screen may still be referenced after it is switched off, so only an active one
    // counts as loading.
    const Ref<Entity> lLoading = UiObjectUtility::Instance().mCurrentLoadingUI;
    return Node::Flag(!Scenes::IsLoading() && CommonGameEngine::Instance().GetBaseScene() &&
                      Fade().AsText() == "END_IN" && !(lLoading && lLoading->IsActive()));
}

Node MissingTexts()
{
    std::vector<std::string> lKeys = ConstStringsManager::Instance().GetMissingKeys();
    // Empty keys and plain numbers such as "12" are not counted as missing texts. ParseDouble is
    // tested for having a result, so "0" is dropped too. What remains makes Driver::RequireClean
    // fail.
    std::erase_if(lKeys, [](const std::string& aKey) { return aKey.empty() || ParseDouble(aKey); });
    return Write(lKeys);
}

Node Player()
{
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    if (!lPlayer) {
        return {};
    }
    const Vec3 lPosition = lPlayer->GetEntity().GetPosition();
    const Ref<Body> lBody = lPlayer->GetComponent<Body>();
    // A player without a Body is told as standing still, not as an error.
    const Vec2 lVelocity = lBody ? lBody->GetVelocity() : Vec2(0, 0);
    return MapOf({
        {"x", Write(lPosition.x)},
        {"y", Write(lPosition.y)},
        {"vx", Write(lVelocity.x)},
        {"vy", Write(lVelocity.y)},
        {"state", NameOf(lPlayer->GetState())},
        {"name", Write(lPlayer->GetName())},
        {"gender", Write(lPlayer->GetGender())},
        {"hp", Write(lPlayer->GetHP())},
        {"maxHp", Write(lPlayer->GetMaxHP())},
        {"mp", Write(lPlayer->GetMP())},
        {"stamina", Write(lPlayer->GetStamina())},
        {"gold", Write(lPlayer->GetGold())},
        {"level", Write(lPlayer->GetLevel())},
        {"exp", Write(lPlayer->GetExp())},
    });
}

Node Ball()
{
    const Ref<BallObject> lBall = EventUtility::Instance().mCurrentBallObject;
    if (!lBall) {
        return {};
    }
    const Ref<Entity> lControl = World::Find("InGameBuiltIn/ShotControlUI");
    const Ref<ShotControlUI> lMeter = lControl ? lControl->GetComponent<ShotControlUI>() : nullptr;
    // Without the meter, impact reads 0, just as it does for a ratio of zero. Of the results only
    // their number is told.
    return MapOf({
        {"impact", Write(lMeter ? lMeter->GetImpactRatio() : 0.0F)},
        {"combo", Write(lBall->mCombo)},
        {"results", Write(int(lBall->mListBallResults.size()))},
    });
}

Node Save()
{
    // Goes through the JSON that DataToJson writes, so the paths below "save" follow the keys of
    // that format and not the C++ members.
    return Node::ParseJson(PlayerDataManager::DataToJson(PlayerDataManager::Instance().GetCurrentSaveData()), "save");
}

// A name here must not contain a dot, because ReadState splits its path at dots and compares only
// the first piece.
constexpr std::pair<std::string_view, Node (*)()> kParts[] = {
    {"frame", [] { return Write(Time::Frame()); }},
    {"scene", [] { return Write(Scenes::GetActiveName()); }},
    {"fade", Fade},
    {"shot", [] { return NameOf(CommonGameEngine::Instance().mGameShotState); }},
    {"timeScale", [] { return Write(Time::GetScale()); }},
    {"quit", [] { return Write(World::IsQuitRequested()); }},
    {"screens", Screens},
    {"top", Top},
    {"idle", Idle},
    {"errors", [] { return Write(Log::ErrorCount()); }},
    {"missingTexts", MissingTexts},
    {"objects", [] { return Write(World::GetEntityCount()); }},
    {"player", Player},
    {"ball", Ball},
    {"save", Save},
};

Node Step(const Node& aFrom, const std::string& aKey)
{
    if (!aFrom.IsList()) {
        return aFrom.IsMap() ? aFrom[aKey] : Node();
    }
    const int lCount = int(aFrom.Items().size());
    // A key that is no number becomes -1 and falls out of the range check below. With two screens,
    // "screens.1" is the second, "screens.length" is 2, and "screens.2" or "screens.x" is nothing.
    const int lIndex = ParseInt(aKey).value_or(-1);
    if (aKey == "length") {
        return Write(lCount);
    }
    return lIndex >= 0 && lIndex < lCount ? aFrom.Items()[lIndex] : Node();
}

} // namespace

Node MapOf(std::initializer_list<Node::Entry> aEntries)
{
    Node lMap = Node::Map();
    for (const auto& [lKey, lValue] : aEntries) {
        lMap.Set(lKey, lValue);
    }
    return lMap;
}

Node ReadState()
{
    Node lState = Node::Map();
    for (const auto& [lKey, lRead] : kParts) {
        lState.Set(lKey, lRead());
    }
    return lState;
}

Node ReadState(std::string_view aPath)
{
    const std::vector<std::string> lKeys = Split(aPath, ".");
    for (const auto& [lKey, lRead] : kParts) {
        if (lKey == lKeys.front()) {
            // For "player.hp", Player() is the starting value and Step is applied once with "hp".
            // A path of one key leaves no steps and gives the part itself; once a step finds
            // nothing, the further ones do too.
            return std::accumulate(lKeys.begin() + 1, lKeys.end(), lRead(), Step);
        }
    }
    Fail("the state has no '" + lKeys.front() + "'");
}

} // namespace tumble::playtest
