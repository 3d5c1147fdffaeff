/*
 * Opens the prize reel, tries to leave it with escape, and reloads before the prize is taken, so
 * that the save alone shows what was won.
 */
#include "support/FieldTest.h"

#include "save/PlayerDataManager.h"

namespace tumble {

namespace {

class Reel : public FieldTest {};

TEST_F(Reel, CannotBeLeftEarlyAndSavesItsPrizeBeforeShowingIt)
{
    Play("open RandomizeItemPopup\nuntil top == RandomizeItemPopup 60\nsounds\nkey escape");
    Play("until top == ItemLootingPopupBase 330\nunclipped");
    const auto lSounds = Play("sounds")["sounds"].Items();
    EXPECT_EQ(
        std::ranges::count_if(lSounds, [](const Node& aSound) { return aSound.AsText().ends_with("COUNT_DOWN"); }), 4);

    Step("reload");
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    // The two sides must differ: the prize is either gold or an item, never both and never
    // nothing.
    EXPECT_NE(lSave.GetGold() > 100, lSave.GetListPlayerHavingItemIndex().size() > 13);
}

} // namespace

} // namespace tumble
