/*
 * Checks talk scripts and pickups with event objects that the tests build themselves. Talker
 * registers a small CSV table and Make creates the object that uses it; Use then has the player
 * run the object's event, and Read takes one line off the story box. What was said or taken must
 * also show in the save data.
 */
#include "support/FieldTest.h"

#include "platform/content/Resources.h"
#include "platform/objects/World.h"
#include "save/PlayerDataManager.h"
#include "world/events/EventObject.h"
#include "world/events/EventUtility.h"

namespace tumble {

namespace {

class Talk : public FieldTest {
protected:
    static Ref<EventObject> Talker(const std::string& aName, const std::string& aRows)
    {
        // The table's file name has to match the m_strFileName that Make sets, since both are
        // built from the same aName.
        Resources::AddFile("DataTable/CSV/" + aName + ".csv",
                           "TalkIndex,Index,TalkingEvents,Events,TargetEventName,TargetTalkIndex,TargetIndex,"
                           "ENG_Name,KOR_Name,ENG_Talking,KOR_Talking\n" +
                               aRows);
        return Make(aName, eOBJECT_EVENT_TYPE::TALKING);
    }
    static Ref<EventObject> Make(const std::string& aName, eOBJECT_EVENT_TYPE aType)
    {
        const Ref<EventObject> lObject = World::Create(aName)->AddComponent<EventObject>();
        lObject->m_strFileName = aName;
        lObject->m_eOnceMsgEvent = aType;
        // The object is entered by hand in the shared list of event objects, as it comes from no
        // scene.
        EventUtility::Instance().mListEventObjectBase.push_back(lObject);
        return lObject;
    }
    void Use(const Ref<EventObject>& aObject)
    {
        // The frames run before the object is set, so that none lies between the choice and
        // RunEvent in which the player's surroundings could change it.
        m_Game.RunFrames(3);
        EventUtility::Instance().mCurrentEventObject = aObject;
        Player().RunEvent();
    }
    void Read(const std::string& aLine)
    {
        Play("until top == StoryBox 60\nsee " + aLine +
             " 60\nframes 5\ntap StoryBox.DoNext\nuntil screens.length == 0 60");
    }
};

TEST_F(Talk, FindsRowsByBoxAndLineAndUnlocksAnotherScript)
{
    const Ref<EventObject> lGuide = Talker("Guide", "0,1,END_TALKING_AND_NEXT_INDEX,NO_SUCH_EVENT,,0,0,,,Second,\n"
                                                    "0,0,next_talking,,Porter,1,0,,,First,\n"
                                                    "0,0,END_TALKING,,,0,0,,,Duplicate,\n"
                                                    "1,0,END_TALKING,OPEN_ENCHANT_MENU,,0,0,,,Again,\n");
    const Ref<EventObject> lPorter = Talker("Porter", "0,0,END_TALKING,,,0,0,,,Shut,\n1,0,END_TALKING,,,0,0,,,Open,\n");
    Use(lGuide);
    Read("First");
    Read("Second");
    Use(lPorter);
    Read("Open");
    Use(lGuide);
    Read("Again");
    Play("until top == EnchantSystemBase 60");

    // Box 2 has no rows. The talker answers with a text that names the missing place, and with no
    // event, instead of failing.
    lGuide->SetTalkBoxIndex(2);
    EXPECT_EQ(lGuide->GetTalkingText(), "GetTalkingText - TalkingIndex : 2, aIndex : 0 - Talking Not found.");
    EXPECT_EQ(lGuide->GetTalkingEvent(), eOBJECT_TALKING_EVENT::NONE);

    Step("reload");
    const auto& lProgress = PlayerDataManager::Instance().GetCurrentSaveData().mEventProgressData;
    const auto lSaved = std::ranges::find(lProgress, "Porter", &EventProgressData::mFileName);
    ASSERT_NE(lSaved, lProgress.end());
    EXPECT_EQ(lSaved->mTalkBoxindex, 1);
}

TEST_F(Talk, ANamedPickupGivesOnceAndStaysTaken)
{
    const auto lBundle = [] {
        const Ref<EventObject> lObject = Make("Bundle", eOBJECT_EVENT_TYPE::ITEM_TAKE);
        lObject->GetEntity().SetTag("Item");
        lObject->m_listHavingItemIndex = {5000, 5000, 6};
        return lObject;
    };
    const Ref<EventObject> lFirst = lBundle();
    Use(lFirst);
    // Run a second time before any frame has passed, while the object still exists: the bag must
    // get the two units of 5000 once, not four.
    Player().RunEvent();
    m_Game.RunFrames(1);
    EXPECT_FALSE(lFirst);
    EXPECT_EQ(Owned(5000), 2);

    const Ref<EventObject> lAgain = lBundle();
    // A new object of the same name stands for the pickup on a later visit; loading the save must
    // switch it off, because that name was taken.
    PlayerDataManager::Instance().LoadPlayData();
    EXPECT_FALSE(lAgain->GetEntity().IsActive());
}

} // namespace

} // namespace tumble
