/*
 * Follows finished lives through the library: each life played adds a record to the shelf, and a
 * record can be sold for gold or resurrected as a person who walks the field. The tests press the
 * library's real buttons and compare gold, texts and people with the record. Some of them also
 * edit the shelf, or the list of the resurrected, directly in memory. Such edits reach the save
 * file only when the game is saved.
 */
#include "actors/people/NpcPlayer_Reborn.h"
#include "core/CommonObjectUtility.h"
#include "data/items/ItemBase.h"
#include "platform/base/Strings.h"
#include "platform/objects/World.h"
#include "save/PlayerDataManager.h"
#include "support/PlayTest.h"
#include "world/events/EventUtility.h"

namespace tumble {
namespace {

class RebirthTest : public PlayTest {
protected:
    // Answers the live list, not a copy, so a test can clear it or put records of its own on it.
    static LibraryList& Shelf() { return EventUtility::Instance().mListLibraryData; }

    int Gold() { return Play("state player.gold")["state"].AsInt(); }

    void OpenLibrary() { Play("tap CommonButtonControl.OpenLibrary\nawait Library.OnClose"); }
};

TEST_F(RebirthTest, AResurrectedLifeWalksTheRoadAsItWasUntilItIsKilled)
{
    Step("new-game");
    Step("live-a-life");
    // Copied by value, because the resurrection takes the record off the shelf and the looks are
    // compared with it afterwards.
    const LibraryData lLife = *Shelf().at(0);
    EXPECT_GT(lLife.mCombo, 0) << "a first throw with untouched sliders strikes somebody";

    Play("gold 200");
    OpenLibrary();
    Play("tap LibrarySlot.DoResurrection");
    // Two dialogs follow each other: the question that names the station and the answer that
    // confirms it.
    Step("agree");
    Step("agree");
    Play("await Library.OnClose\ntap Library.OnClose\nexpect save.mListLibraryData.length == 0");
    Step("live-a-life");

    const Ref<NpcPlayer_Reborn> lReborn = World::FindFirst<NpcPlayer_Reborn>(Search::All);
    ASSERT_TRUE(lReborn);
    const Vec2 lAt = lReborn->GetEntity().GetPosition();
    // The player is put 3 to the left of the reborn and 1 above, near enough to meet it.
    // Search::All had to find it first, as it need not be active until then.
    Play(Format("place {0} {1}\nframes 10", lAt.x - 3, lAt.y + 1));
    EXPECT_TRUE(lReborn->GetEntity().IsActive());
    EXPECT_EQ(lReborn->GetName(), lLife.mName);
    EXPECT_EQ(std::tuple(int(lReborn->GetGender()), lReborn->GetHairStyle(), lReborn->GetBreadStyle(),
                         lReborn->GetHairColor(), lReborn->GetSkinColor()),
              std::tie(lLife.mGender, lLife.mHairStyle, lLife.mBreadStyle, lLife.mHairColor, lLife.mSkinColor));
    for (std::size_t i = 0; i < kEquipmentSlotCount; ++i) {
        EXPECT_EQ(lReborn->m_Equipments.at(i)->GetIndex(), lLife.mEquipments.at(i));
    }

    // Once killed, it must not come back: after one more life, even a search through everything
    // finds nobody.
    lReborn->DoDamege(lReborn->GetHP() * 2);
    Play("frames 2\nuntil idle == true");
    Step("live-a-life");
    EXPECT_FALSE(World::FindFirst<NpcPlayer_Reborn>(Search::All));
}

TEST_F(RebirthTest, BooksSellOneByOneOrAllTogetherForTheStatedGold)
{
    Step("new-game");
    int lPurse = 0;
    std::vector<int> lPrices;
    for (int i = 0; i < 3; ++i) {
        Step("live-a-life");
        const LibraryData& lLife = *Shelf().back();
        // The expected price is worked out here apart from the game's own function. Fame 37 with
        // combo 4 gives 3 + 10 + 4 = 17; a fame below 10 counts as 1.
        lPrices.push_back((lLife.mResultFame >= 10 ? lLife.mResultFame / 10 + 10 : 1) + lLife.mCombo);
        // Playing a life can change the purse, so the value that stays is the one read after the
        // last life.
        lPurse = Gold();
    }
    OpenLibrary();
    // Selling the second book leaves the first and the third, so the sale of all that remains must
    // bring the sum of just those two prices.
    const std::vector<std::tuple<std::string, int, std::size_t>> lSales = {
        {"LibrarySlot.DoDelete#1", lPrices[1], 2}, {"Library.OnAllRemove", lPrices[0] + lPrices[2], 0}};
    for (const auto& [lButton, lPrice, lLeft] : lSales) {
        Play(Format("await {0}\ntap {0}\nsee \"{1} coins\" 60", lButton, lPrice));
        Step("agree");
        // The purse is carried forward inside the check, which works because EXPECT_EQ evaluates
        // each argument once.
        EXPECT_EQ(Gold(), lPurse += lPrice);
        EXPECT_EQ(Shelf().size(), lLeft);
    }
}

// What the question promises is what the answer says comes: a wicked life returns as a monster, a decent one at its
// station, whatever its fame.
TEST_F(RebirthTest, TheQuestionAndTheAnswerNameTheSameStation)
{
    Step("new-game");
    Step("live-a-life");
    const LibraryData lLife = *Shelf().at(0);
    const std::tuple<int, std::string> lCases[] = {{-40, "Monster"}, {40, "Farmer"}};
    for (const auto& [lMoral, lStation] : lCases) {
        Shelf().clear();
        // The person resurrected in the round before is removed, so that each round starts with a
        // single record and nobody walking.
        CommonObjectUtility::Instance().mRealTimeSpwanObjectData.clear();
        Shelf().push_back(std::make_shared<LibraryData>(lLife));
        Shelf().back()->mResultMoral = lMoral;
        Shelf().back()->mResultFame = 0;
        Play("gold 1000");
        OpenLibrary();
        Play(Format("tap LibrarySlot.DoResurrection\nsee \"would return as: {0}.\" 60", lStation));
        Step("agree");
        Play(Format("see \"this time as: {0}.\" 60", lStation));
        Step("agree");
        Play("await Library.OnClose\ntap Library.OnClose\nframes 30");
    }
}

// A late game: a full library, ten lives walking the roads again, a rich and grown character. Random input from the
// title on must neither fail nor get stuck, though no throw can be made until a book is sold.
TEST_F(RebirthTest, ALateGameStandsUpToRandomInput)
{
    Step("new-game");
    Step("live-a-life");
    const LibraryData lLife = *Shelf().at(0);
    LibraryList& lWalking = CommonObjectUtility::Instance().mRealTimeSpwanObjectData;
    Shelf().clear();
    // The remainders spread the copies over morals from -150 to 149 and fames from 0 to 2999: copy
    // 1 gets -113 and 131, copy 23 gets 101 and 13. The first 40 go on the shelf, the last 10 on
    // the road.
    for (int i = 0; i < 50; ++i) {
        const auto lCopy = std::make_shared<LibraryData>(lLife);
        lCopy->mIndex = i;
        lCopy->mResultMoral = i * 37 % 300 - 150;
        lCopy->mResultFame = i * 131 % 3000;
        lCopy->mGender = i % 2;
        lCopy->mDied = i % 3 == 0;
        (i < 40 ? Shelf() : lWalking).push_back(lCopy);
    }
    Play("gold 500000\nexp 40000\ngive 1 1\ngive 100\ngive 300\ngive 1000 20\ngive 5000 40");
    // The lists were changed in memory only; without this save the restart would not find them,
    // and the lengths of 40 and 10 expected below would fail.
    PlayerDataManager::Instance().SavePlayData();
    Play("restart");
    Step("title");
    Play("tap TitleControl.GAME_START\nuntil scene == MainGameScene\nexpect save.mListLibraryData.length == 40\n"
         "expect save.mRealTimeSpwanObjectData.length == 10\nmonkey 6000 4");
}

} // namespace
} // namespace tumble
