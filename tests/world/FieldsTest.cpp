#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "platform/base/Strings.h"
#include "platform/objects/World.h"
#include "support/PlayTest.h"
#include "world/events/EventCollider.h"
#include "world/events/EventObject.h"
#include "world/events/EventUtility.h"

namespace tumble {
namespace {

class Field : public PlayTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        Step("new-game");
        Play("scene " + GetParam() + "\nframes 2\nuntil scene == " + GetParam() + "\nuntil idle == true");
    }
};

bool HasRow(const EventObject& aTalker, int aBox, int aLine)
{
    return std::any_of(aTalker.m_DicTalkContents.begin(), aTalker.m_DicTalkContents.end(), [&](const auto& aRow) {
        return aRow.second.m_nTalkIndex == aBox && aRow.second.m_nIndex == aLine;
    });
}

// The story box breaks a line that is too long in the middle of a word.
void ExpectFitsStoryBox(const std::string& aText, std::size_t aColumns)
{
    const std::u32string lText = DecodeUtf8(aText) + U"[n]";
    int lLines = 0;
    for (std::size_t lStart = 0; lStart < lText.size(); ++lLines) {
        const std::size_t lEnd = lText.find(U"[n]", lStart);
        EXPECT_LE(lEnd - lStart, aColumns) << aText;
        lStart = lEnd + 3;
    }
    EXPECT_LE(lLines, 3) << aText;
}

TEST_P(Field, ThePadAloneLeadsPastEverythingOutdoorsAndRoundTheEnd)
{
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    const auto lPlace = [&] { return lPlayer->GetEntity().GetPosition().x; };
    const float lStart = lPlace();
    auto lUnmet = World::FindAll<EventObject>(Search::All);
    std::erase_if(lUnmet, [](const Ref<EventObject>& aObject) { return aObject->GetEntity().GetPosition().x < 0; });
    ASSERT_GT(lUnmet.size(), 8U);
    // Whoever stands in the way may strike; the walker outlives any one blow, so that it can go on looking.
    lPlayer->SetMaxHP(100000);

    Play("hold Right");
    bool lWrapped = false;
    for (int i = 0; i < 2500 && !(lWrapped && lPlace() > lStart); ++i) {
        const float lBefore = lPlace();
        lPlayer->SetHP(lPlayer->GetMaxHP());
        Play("frames 6");
        std::erase(lUnmet, EventUtility::Instance().mCurrentEventObject);
        lWrapped = lWrapped || lPlace() < lBefore - 50;
        if (std::abs(lPlace() - lBefore) < 0.001F) {
            // A low wall, or the flash of a new level, which lets go of the pad.
            Play("release Right\nawait Right\nhold Right\nhold A\nframes 15\nrelease A");
        }
    }
    EXPECT_TRUE(lWrapped) << "stuck at " << lPlace();
    for (const Ref<EventObject>& lObject : lUnmet) {
        ADD_FAILURE() << "never met " << lObject->GetEntity().GetPath();
    }
}

TEST_P(Field, EveryTalkLeadsOnlyToRowsThatExistAndFitsTheBox)
{
    const auto lTalkers = World::FindAll<EventObject>(Search::All);
    for (const Ref<EventObject>& lTalker : lTalkers) {
        SCOPED_TRACE(lTalker->GetEntity().GetPath());
        EXPECT_TRUE(lTalker->m_eOnceMsgEvent != eOBJECT_EVENT_TYPE::TALKING || HasRow(*lTalker, 0, 0));
        for (const auto& [lPosition, lRow] : lTalker->m_DicTalkContents) {
            ExpectFitsStoryBox(lRow.m_strTalkContents[0], 27);
            ExpectFitsStoryBox(lRow.m_strTalkContents[1], 54);
            if (lRow.m_eTalkingEventType == eOBJECT_TALKING_EVENT::NEXT_TALKING) {
                EXPECT_TRUE(HasRow(*lTalker, lRow.m_nTalkIndex, lRow.m_nIndex + 1));
            } else if (lRow.m_eTalkingEventType == eOBJECT_TALKING_EVENT::END_TALKING_AND_NEXT_INDEX) {
                EXPECT_TRUE(HasRow(*lTalker, lRow.m_nTalkIndex + 1, 0));
            }
            const auto lIsTarget = [&lRow = lRow](const Ref<EventObject>& aOther) {
                return aOther->m_strFileName == lRow.m_strTargetEventName &&
                       HasRow(*aOther, lRow.m_nTargetTalkIndex, lRow.m_nTargetIndex);
            };
            EXPECT_TRUE(lRow.m_strTargetEventName.empty() || std::any_of(lTalkers.begin(), lTalkers.end(), lIsTarget));
        }
    }
}

// Only the body that can be shot as the ball, the player's, sets a collider off. One that would turn people round or
// make them jump reaches nobody it is for, and only pushes the player about.
TEST_P(Field, EveryEventColliderIsForThePlayer)
{
    for (const Ref<EventCollider>& lCollider : World::FindAll<EventCollider>(Search::All)) {
        EXPECT_NE(lCollider->m_eEvent, eEVENT::NPC_REVERSE_MOVE) << lCollider->GetEntity().GetPath();
        EXPECT_NE(lCollider->m_eEvent, eEVENT::NPC_JUMP) << lCollider->GetEntity().GetPath();
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, Field, testing::Values("MainGameScene", "LandOfResistance", "LegendaryNavalBase"),
                         [](const auto& aInfo) { return aInfo.param; });

} // namespace
} // namespace tumble
