/*
 * Checks how names are set on book spines and how the library screen saves, scrolls and sells.
 * Open puts made-up records straight into the list that the screen reads, then opens it, so the
 * books must be there before the tap.
 */
#include "support/FieldTest.h"

#include "menus/library/LibrarySlot.h"
#include "platform/base/Strings.h"
#include "world/events/EventUtility.h"

namespace tumble {

namespace {

TEST(Spines, NamesRunDownByCharacter)
{
    // The limit counts characters, not bytes, and the ellipsis takes up one of the lines.
    EXPECT_EQ(VerticalText("김a돌", 3), "김\na\n돌");
    EXPECT_EQ(VerticalText("김a돌", 2), "김\n…");
}

class Shelf : public FieldTest {
protected:
    void Open(int aBooks)
    {
        for (int i = 0; i < aBooks; ++i) {
            const auto lRecord = std::make_shared<LibraryData>();
            lRecord->mIndex = i;
            lRecord->mName = i % 3 == 2 ? "Hwangbo GyeongSeong" : i % 3 ? "강향쇠" : Format("Kim DolSoe{0}", i);
            lRecord->mContents = "King+Yi San+-+Result_AttackKing|Farmer+Kim Dol+-+Result_KillGood|";
            lRecord->mResultFame = 25;
            lRecord->mCombo = 2;
            lRecord->SetCharInfo(Player());
            EventUtility::Instance().mListLibraryData.push_back(lRecord);
        }
        Play("tap CommonButtonControl.OpenLibrary\nuntil top == Library 60\nframes 2");
    }
};

TEST_F(Shelf, OpeningItLosesNothingThatWasUnsaved)
{
    Player().SetAddGold(23);
    Player().SetName("Unsaved");
    Player().m_nQuickSkillIndexs = {0};
    Open(0);
    // Nothing here saves by hand: opening the library must have written the name and the skills.
    // The purse is 100 + 23.
    Play("see \"Purse: 123 coins\" 1\nexpect save.mObjectData.mName == Unsaved\nexpect save.mQuickSkillIndexs.length "
         "== 1");
    Play("tap Library.OnAllRemove\nsee \"The shelves are bare\" 30");
}

TEST_F(Shelf, TheLastOfFortyBooksCanBeReachedAndSold)
{
    Open(40);
    for (int lSwipe = 0; lSwipe < 7; ++lSwipe) {
        Play("touch 1 down 800 300\nframes 1\ntouch 1 move 700 300\nframes 1\ntouch 1 move 130 300\nframes 1\ntouch 1 "
             "up 130 300\nframes 1");
    }
    // Counted from zero, #5 is the sixth delete button in reach. The question must name record 39,
    // which 39 % 3 == 0 calls DolSoe39.
    Play("frames 30\nunclipped\ntap LibrarySlot.DoDelete#5\nsee DolSoe39 30");
    Step("agree");
    Play("see \"Books 39 / 40\" 1\nexpect player.gold == 114");
}

} // namespace

} // namespace tumble
