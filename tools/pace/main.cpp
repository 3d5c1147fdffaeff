// A scripted player that only uses the screen: it taps the throw button, times the meter well but not perfectly,
// and buys the best weapon it can afford. It plays new games under several seeds and prints, run by run, how far
// the ball went and what the purse and the fame came to.

#include "playtest/Driver.h"

#include "combat/ball/BallObject.h"
#include "core/CommonGameEngine.h"
#include "data/items/ItemDataList.h"
#include "menus/items/Inventory.h"
#include "menus/items/InventoryItemSlotScript.h"
#include "menus/items/NpcInventory.h"
#include "platform/base/Log.h"
#include "platform/base/Program.h"
#include "platform/base/Strings.h"
#include "platform/objects/Entity.h"
#include "platform/ui/UiInspection.h"
#include "platform/ui/controls/UiControl.h"
#include "save/PlayerDataManager.h"
#include "world/events/EventUtility.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <random>

namespace {

using namespace tumble;
using namespace tumble::playtest;

// The frames between the two taps that stop the marker at the meter's centre.
constexpr int kCentreWait = 100;
// A run that has not ended after this long never will.
constexpr int kLongestRun = 120 * 60;
constexpr int kFramesPerSecond = 60;

// How one scripted player behaves: how badly it times the second tap and whether it spends its
// gold.
struct Style {
    std::string name;
    // How many frames early or late the second tap comes, drawn evenly from this range either way.
    int leastMiss = 0;
    // The range includes both ends.
    int mostMiss = 0;
    bool shops = true;
};

// What one throw came to, filled by Throw and read by the printing functions.
struct Run {
    float distance = 0;
    // The whole purse after the run and before any shopping, not what this run earned.
    int gold = 0;
    int fame = 0;
    int struck = 0;
    bool king = false;
    float seconds = 0;
    float impact = 0;
    // The item index held at the throw, so a weapon bought after a run first shows in the next
    // one.
    int weapon = -1;
};

// The one measure by which Shop compares weapons.
float Power(const ItemBase& aItem)
{
    return aItem.GetData1() + aItem.GetData2();
}

// What swings in the right hand: no bow, shield or staff.
bool IsThrowingWeapon(const ItemBase& aItem)
{
    using enum eWEAPON_TYPE;
    constexpr std::array kOthers{BOW, GREAT_BOW, SMALL_SHIELD, SHIELD, GREAT_SHIELD};
    return aItem.GetItemType() == ItemBase::eITEM_TYPE::HAND && !aItem.IsCaster() &&
           std::ranges::find(kOthers, aItem.GetWeaponType()) == kOthers.end();
}

// Returns an index rather than an item; Shop looks it up in ItemDataList.
int RightHand()
{
    return PlayerDataManager::Instance().GetEquipmentItemIndexs().at(int(eEQUIPMENT_SLOT_TYPE::RIGHT_HAND));
}

// One game under one seed, which feeds both the driver and the player's own random misses. NewGame
// must come first; Throw and Shop then take turns, each leaving the field ready for the other.
class PacePlayer {
public:
    PacePlayer(std::uint64_t aSeed, Style aStyle)
        : m_Driver(Options{.seed = aSeed}), m_Random(aSeed), m_Style(std::move(aStyle))
    {
    }

    void NewGame()
    {
        constexpr int kPagesOfTheTale = 6;
        Do("await TitleControl.GAME_START\nuntil idle == true\ntap TitleControl.GAME_START\nuntil scene == "
           "TutorialScene");
        // Each turn waits for its page and then for the screens to close, so the taps meant for
        // one page do not fall on the next.
        for (int i = 0; i < kPagesOfTheTale; ++i) {
            Do("await StoryBox.DoNext\ntap StoryBox.DoNext\ntap StoryBox.DoNext\nuntil screens.length == 0 60");
        }
        Do("until scene == MainGameScene\nuntil idle == true\nawait ShotControlUI.Shot");
    }

    Run Throw()
    {
        std::uniform_int_distribution<int> lMiss(m_Style.leastMiss, m_Style.mostMiss);
        // The miss goes early or late with equal chance. A miss of 2 to 8 gives a wait of 92 to 98
        // or 102 to 108 frames, so a player with a least miss above zero never hits the centre
        // exactly.
        const int lWait = kCentreWait + (m_Random() % 2 == 0 ? -1 : 1) * lMiss(m_Random);
        Do("await ShotControlUI.Shot\ntap ShotControlUI.Shot\nframes " + std::to_string(lWait) +
           "\ntap ShotControlUI.Shot");

        Run lRun;
        // Read straight after the second tap, before any frame of the loop below has run.
        lRun.impact = m_Driver.Run("state ball.impact")["state"].AsFloat();
        lRun.weapon = RightHand();
        // Held in a reference of its own, so distance and hits are read from this throw's ball
        // throughout.
        const Ref<BallObject> lBall = EventUtility::Instance().mCurrentBallObject;
        float lX = lBall->GetEntity().GetPosition().x;
        int lFrames = 0;
        // The states are compared by their order: everything before GAME_END counts as the throw
        // still going on.
        for (; CommonGameEngine::Instance().mGameShotState < eSHOT_STATE::GAME_END; ++lFrames) {
            // 7200 frames, which is two minutes of play.
            if (lFrames > kLongestRun) {
                Fail("a run did not end by itself");
            }
            m_Driver.RunFrames(1);
            // The field wraps: a jump of many units in one frame is the wrap, not a flight.
            const float lNow = lBall->GetEntity().GetPosition().x;
            // A step from 98 to 99.5 adds 1.5, while a leap from 99 to -99 adds nothing, so the
            // small movement within the wrapping frame is lost. Movement backwards is subtracted.
            if (std::abs(lNow - lX) < 20) {
                lRun.distance += lNow - lX;
            }
            // Updated after a wrap too, so the next frame is measured from the new side.
            lX = lNow;
        }
        lRun.struck = lBall->mCombo;
        lRun.king = lBall->mHitTheKingCount > 0;
        // The run lasts until its journal opens.
        for (; CommonGameEngine::Instance().mGameShotState < eSHOT_STATE::GAME_RESULT; ++lFrames) {
            m_Driver.RunFrames(1);
        }
        lRun.seconds = float(lFrames) / kFramesPerSecond;

        // The journal is closed and the next throw made ready before the purse and the fame are
        // read, so that both are settled.
        Do("await StoryBox.DoNext\ndismiss StoryBox.DoNext\nuntil shot == BEFORE_SHOT\n"
           "until idle == true\nawait ShotControlUI.Shot");
        const PlayerDataManager& lSave = PlayerDataManager::Instance();
        lRun.gold = lSave.GetGold();
        // The newest book in the library is taken as this run's, so the list must not be empty
        // here.
        lRun.fame = lSave.GetCurrentSaveData().mListLibraryData.back()->mResultFame;
        return lRun;
    }

    // Buys the weapon that throws hardest among those it can afford, when it beats the one in the hand.
    void Shop()
    {
        if (!m_Style.shops) {
            return;
        }
        Do("await CommonButtonControl.OpenShopMenu\ntap CommonButtonControl.OpenShopMenu\nawait ShopBase.Close\n"
           "frames 30");
        const int lGold = PlayerDataManager::Instance().GetGold();
        // Needs a weapon in the right hand, as the item is used without a check.
        const float lHeld = Power(*ItemDataList::Instance().IndexToItem(RightHand()));
        std::optional<ReachableControl> lBest;
        // The index outlives the shop's screen, whose cells are gone by the time Equip looks for
        // the item in another one.
        int lBestIndex = -1;
        // Starting from the weapon in hand means only a stronger one is bought. With 10 in hand
        // and 500 gold, offers of 12 for 300 and 15 for 900 lead to the 12. Among equals the first
        // found stays.
        float lBestPower = lHeld;
        for (const ReachableControl& lCell : ListReachableControls()) {
            const Ref<InventoryItemSlotScript> lSlot = lCell.control->GetComponent<InventoryItemSlotScript>();
            const std::shared_ptr<ItemBase> lOffer = ItemIn(lCell);
            // An offer is only found through a slot with an inventory, so both exist once the
            // first test has passed. The second keeps to the seller's goods and leaves out the
            // player's own.
            if (!lOffer || !lSlot->m_Inventory.As<NpcInventory>()) {
                continue;
            }
            const ItemBase& lItem = *lOffer;
            if (IsThrowingWeapon(lItem) && lItem.GetPrice() <= lGold && Power(lItem) > lBestPower) {
                lBest = lCell;
                lBestIndex = lItem.GetIndex();
                lBestPower = Power(lItem);
            }
        }
        if (lBest) {
            // Tapped only after the whole list has been compared, since a tap may change what is
            // on the screen.
            TapAt(*lBest);
            Do("await Inventory.OnUsingItemA 60\ntap Inventory.OnUsingItemA");
            Agree();
        }
        Do("tap ShopBase.Close\nuntil screens.length == 0 60");
        // Equipping has to wait until the shop is closed, because it opens another menu from the
        // field's buttons.
        if (lBest) {
            Equip(lBestIndex);
        }
    }

    // Shopping follows each throw, so it can only change later runs; the visit after the last
    // throw has no effect on the results.
    std::vector<Run> Play(int aRuns)
    {
        NewGame();
        std::vector<Run> lRuns;
        for (int i = 0; i < aRuns; ++i) {
            lRuns.push_back(Throw());
            Shop();
        }
        return lRuns;
    }

private:
    // Runs one driver command per line, in order, and drops the answers. Throw calls the driver
    // directly where it needs one.
    void Do(std::string_view aLines)
    {
        for (const std::string& lLine : Split(aLines, "\n")) {
            m_Driver.Run(lLine);
        }
    }

    // For item cells, which are touched by place rather than by name. The frame between down and
    // up lets the game see the finger resting before it lifts.
    void TapAt(const ReachableControl& aControl)
    {
        const Vec2 lAt = aControl.rect.Center();
        const std::string lPoint = Format("{0} {1}", lAt.x, lAt.y);
        Do("touch 9 down " + lPoint + "\nframes 1\ntouch 9 up " + lPoint + "\nframes 1");
    }

    // What the cell shows, if it is a cell of items.
    static std::shared_ptr<ItemBase> ItemIn(const ReachableControl& aCell)
    {
        // Null for a control that is no item cell and for a cell without an inventory, so callers
        // can pass in whatever is on the screen.
        const Ref<InventoryItemSlotScript> lSlot = aCell.control->GetComponent<InventoryItemSlotScript>();
        return lSlot && lSlot->m_Inventory ? lSlot->m_Inventory->GetItem(lSlot->m_nSlotNumber) : nullptr;
    }

    void Agree() { Do("await CommonPopup.SetResultOK\ntap CommonPopup.SetResultOK\nframes 30"); }

    void Equip(int aIndex)
    {
        Do("await CommonButtonControl.OpenCharStatusPopup\ntap CommonButtonControl.OpenCharStatusPopup\n"
           "await CharStatusBase.OnClose\nframes 30");
        for (const ReachableControl& lCell : ListReachableControls()) {
            const std::shared_ptr<ItemBase> lItem = ItemIn(lCell);
            // A copy already worn is passed over, so a second one of the same index can still be
            // found. If nothing matches, the menu is simply closed again.
            if (lItem && lItem->GetIndex() == aIndex && !lItem->IsEquip()) {
                TapAt(lCell);
                Do("await Inventory.OnUsingItemB 60\ntap Inventory.OnUsingItemB");
                // One item is enough, and the cells listed before the tap may no longer match the
                // screen.
                break;
            }
        }
        Do("tap CharStatusBase.OnClose\nuntil screens.length == 0 60");
    }

    Driver m_Driver;
    // Draws only the misses, and carries on from run to run, so each throw of a game has its own.
    std::mt19937_64 m_Random;
    Style m_Style;
};

} // namespace

namespace {

// The sum gives means; the two extremes start beyond every finite value, so the first one added
// replaces both.
struct Totals {
    double sum = 0;
    double least = std::numeric_limits<double>::max();
    // lowest, not min, which for a double is the smallest positive number and would hide negative
    // values.
    double most = std::numeric_limits<double>::lowest();

    void Add(double aValue)
    {
        sum += aValue;
        least = std::min(least, aValue);
        most = std::max(most, aValue);
    }
};

using Games = std::vector<std::vector<Run>>;

// The result is indexed by game and then by run. A first seed of 1 and five games use seeds 1 to
// 5, and each player is gone before the next one starts, so there is one driver at a time.
Games PlayAll(const Style& aStyle, std::uint64_t aFirstSeed, int aSeeds, int aRuns)
{
    Games lGames;
    for (int i = 0; i < aSeeds; ++i) {
        lGames.push_back(PacePlayer(aFirstSeed + i, aStyle).Play(aRuns));
    }
    return lGames;
}

// Every run of every game weighs the same. There must be at least one run, as the sum is divided
// by their count.
double MeanDistance(const Games& aGames)
{
    Totals lDistance;
    std::size_t lCount = 0;
    for (const std::vector<Run>& lGame : aGames) {
        for (const Run& lRun : lGame) {
            lDistance.Add(lRun.distance);
            ++lCount;
        }
    }
    return lDistance.sum / double(lCount);
}

// The first run, counted from 1, after which the predicate holds; 0 when it never does.
template <typename Predicate>
int FirstRun(const std::vector<Run>& aGame, Predicate aHolds)
{
    const auto lFound = std::ranges::find_if(aGame, aHolds);
    return lFound == aGame.end() ? 0 : int(lFound - aGame.begin()) + 1;
}

// aFirst turns a game into a run number, and 0 is written as never: three games may give "4 never
// 7".
std::string ListRuns(const Games& aGames, const auto& aFirst)
{
    std::string lList;
    for (const std::vector<Run>& lGame : aGames) {
        const int lRun = aFirst(lGame);
        lList += (lList.empty() ? "" : " ") + (lRun == 0 ? std::string("never") : std::to_string(lRun));
    }
    return lList;
}

// Games lie in the order of their seeds, so a row's seed is the first seed plus the game's place.
void PrintEveryRun(const Games& aGames, std::uint64_t aFirstSeed)
{
    std::printf("%4s %4s %9s %6s %6s %7s %5s %6s\n", "seed", "run", "distance", "gold", "fame", "struck", "king",
                "weapon");
    for (std::size_t i = 0; i < aGames.size(); ++i) {
        for (std::size_t j = 0; j < aGames[i].size(); ++j) {
            const Run& lRun = aGames[i][j];
            std::printf("%4llu %4zu %9.1f %6d %6d %7d %5s %6d %5.1fs\n",
                        static_cast<unsigned long long>(aFirstSeed) + i, j + 1, lRun.distance, lRun.gold, lRun.fame,
                        lRun.struck, lRun.king ? "yes" : "", lRun.weapon, lRun.seconds);
        }
    }
    std::printf("\n");
}

// Averages across the games, one row for each run number, to show how a game develops. It needs at
// least one game, and all must have as many runs as the first, as they do when they come from
// PlayAll.
void PrintCurve(const Games& aGames)
{
    std::printf("%4s %9s %7s %6s %7s %6s %6s %6s\n", "run", "distance", "gold", "fame", "struck", "king", "secs",
                "impact");
    const std::size_t lRuns = aGames.front().size();
    for (std::size_t i = 0; i < lRuns; ++i) {
        Totals lDistance, lGold, lFame, lStruck, lSeconds, lImpact;
        int lKings = 0;
        for (const std::vector<Run>& lGame : aGames) {
            const Run& lRun = lGame[i];
            lDistance.Add(lRun.distance);
            lGold.Add(lRun.gold);
            lFame.Add(lRun.fame);
            lStruck.Add(lRun.struck);
            lSeconds.Add(lRun.seconds);
            lImpact.Add(lRun.impact);
            // Shown as a count out of the games rather than as a mean: 3/5 means that the king was
            // struck in this run in three of five games.
            lKings += lRun.king ? 1 : 0;
        }
        const double lCount = double(aGames.size());
        std::printf("%4zu %9.1f %7.0f %6.0f %7.1f %3d/%-2zu %6.1f %6.2f\n", i + 1, lDistance.sum / lCount,
                    lGold.sum / lCount, lFame.sum / lCount, lStruck.sum / lCount, lKings, aGames.size(),
                    lSeconds.sum / lCount, lImpact.sum / lCount);
    }
}

void PrintSummary(const Games& aGood)
{
    Totals lSeconds;
    int lFirstStrikes = 0;
    for (const std::vector<Run>& lGame : aGood) {
        lFirstStrikes += lGame.front().struck > 0 ? 1 : 0;
        for (const Run& lRun : lGame) {
            lSeconds.Add(lRun.seconds);
        }
    }
    // The first game's opening weapon stands for all, which holds as long as every new game starts
    // with the same one.
    const int lFirstWeapon = aGood.front().front().weapon;
    std::printf("\nfirst throws that strike somebody: %d of %zu\n", lFirstStrikes, aGood.size());
    std::printf("seconds of a run: %.1f to %.1f\n", lSeconds.least, lSeconds.most);
    std::printf("runs before the first better weapon: %s\n",
                ListRuns(aGood, [&](const std::vector<Run>& aGame) {
                    // A new weapon in run 4 means three runs before it. When it never changes, 0
                    // less 1 is lifted back to 0, which ListRuns writes as never.
                    return std::max(FirstRun(aGame, [&](const Run& aRun) { return aRun.weapon != lFirstWeapon; }) - 1,
                                    0);
                }).c_str());
    std::printf("run that first strikes the king: %s\n", ListRuns(aGood, [](const std::vector<Run>& aGame) {
                                                             return FirstRun(aGame,
                                                                             [](const Run& aRun) { return aRun.king; });
                                                         }).c_str());
}

int Main(int aCount, char** aArguments)
{
    std::uint64_t lFirstSeed = 1;
    int lSeeds = 5;
    int lRuns = 30;
    bool lCompare = true;
    bool lEveryRun = false;
    CLI::App lCommand("Plays new games by tapping alone and prints the pace, run by run.", "pace");
    lCommand.add_option("--seed", lFirstSeed, "The first seed")->capture_default_str();
    lCommand.add_option("--seeds", lSeeds, "How many games, each with the next seed")->capture_default_str();
    // The library holds 40 lives, and a full one stops the throws.
    lCommand.add_option("--runs", lRuns, "Runs in each game")->capture_default_str()->check(CLI::Range(1, 40));
    // The exclamation mark makes the flag set its variable to false, so the comparison is on
    // unless it is turned off.
    lCommand.add_flag("!--no-compare", lCompare, "Skip the games timed roughly and those that never shop");
    lCommand.add_flag("--every-run", lEveryRun, "Print each run of each game first");
    CLI11_PARSE(lCommand, aCount, aArguments);

    const Style lGood{.name = "good", .leastMiss = 2, .mostMiss = 8, .shops = true};
    // Differs from the good player in its timing alone, so the gap between their means is the
    // worth of timing.
    const Style lRough{.name = "rough", .leastMiss = 15, .mostMiss = 35, .shops = true};
    // Misses by as little as the good player but keeps its first weapon, so the gap shows what
    // shopping brings.
    const Style lUnarmed{.name = "unarmed", .leastMiss = 2, .mostMiss = 8, .shops = false};
    const Games lGoodGames = PlayAll(lGood, lFirstSeed, lSeeds, lRuns);
    std::printf("Timed 2 to 8 frames off the centre, buying the best weapon it can afford; the mean of %d games.\n\n",
                lSeeds);
    if (lEveryRun) {
        PrintEveryRun(lGoodGames, lFirstSeed);
    }
    PrintCurve(lGoodGames);
    PrintSummary(lGoodGames);
    // The comparison plays two more full sets of games under the same seeds, about three times the
    // work in all; only their mean distances are kept.
    if (lCompare) {
        std::printf("mean distance: %.1f timed well and shopping, %.1f timed roughly, %.1f never shopping\n",
                    MeanDistance(lGoodGames), MeanDistance(PlayAll(lRough, lFirstSeed, lSeeds, lRuns)),
                    MeanDistance(PlayAll(lUnarmed, lFirstSeed, lSeeds, lRuns)));
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int aCount, char** aArguments)
{
    return tumble::RunProgram("pace", [&] { return Main(aCount, aArguments); });
}
