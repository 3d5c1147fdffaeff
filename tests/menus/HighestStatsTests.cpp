#include "support/PlayTest.h"

#include "actors/ActorFormulas.h"
#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "platform/base/Strings.h"

namespace tumble {

namespace {

class HighestStats : public PlayTest {};

// A slot is cut to the highest level, attribute and count of points, so play stops there: what was played is what
// the next start reads.
TEST_F(HighestStats, PlayGoesNoHigherThanASlotIsReadBack)
{
    Step("new-game");
    PlayerBase& lPlayer = *CommonObjectUtility::Instance().GetPlayerBase();
    lPlayer.SetLevel(kHighestLevelOrAttribute - 1);
    lPlayer.SetNextLevelExp(lPlayer.GetExp() + 10);
    lPlayer.SetStatUpValue(kHighestLevelOrAttribute - 2);
    lPlayer.SetStrength(kHighestLevelOrAttribute - 1);
    Play("exp 20\nframes 2");
    // As an edited slot may have it, the highest level asks for little.
    lPlayer.SetNextLevelExp(lPlayer.GetExp() + 10);
    Play("exp 20\nuntil idle == true");
    EXPECT_EQ(lPlayer.GetLevel(), kHighestLevelOrAttribute);
    EXPECT_EQ(lPlayer.GetStatUpValue(), kHighestLevelOrAttribute);

    // The button for the points comes with the next scene. Strength is the third row: of three points planned
    // there, one is taken.
    Play("scene MainGameScene\nuntil idle == true");
    PlayerBase& lNext = *CommonObjectUtility::Instance().GetPlayerBase();
    EXPECT_EQ(lNext.GetLevel(), kHighestLevelOrAttribute);
    Play("await CommonButtonControl.OpenStatUpPopup\ntap CommonButtonControl.OpenStatUpPopup\nawait Plus\ntap "
         "Plus#2\ntap Plus#2\ntap Plus#2");
    Play(Format("see \"Points left: {0}\" 1\nunclipped\ntap Apply", kHighestLevelOrAttribute - 1));
    Step("agree");
    Play("until screens.length == 0 60");
    EXPECT_EQ(lNext.GetStrength(), kHighestLevelOrAttribute);
    EXPECT_EQ(lNext.GetStatUpValue(), kHighestLevelOrAttribute - 1);

    Step("reload");
    const std::string lExpected =
        Format("{0} {1} {2}", kHighestLevelOrAttribute, kHighestLevelOrAttribute, kHighestLevelOrAttribute - 1);
    const Node lStats = Play("state save.mObjectData")["state"];
    EXPECT_EQ(Format("{0} {1} {2}", lStats["mLevel"].AsInt(), lStats["mStrength"].AsInt(),
                     lStats["mRemainStatValue"].AsInt()),
              lExpected);
}

} // namespace
} // namespace tumble
