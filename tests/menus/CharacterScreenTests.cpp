/*
 * Drives the creation screen and the looks screen by scripted taps, then compares the save with
 * the class table or the player. The creation test types one name and goes through the table's
 * rows from a single open panel. The looks test tries on the other gender twice, first turned down
 * and then confirmed.
 */
#include "support/FieldTest.h"

#include "data/people/CharacterCreateData.h"
#include "platform/base/Strings.h"
#include "save/PlayerDataManager.h"

namespace tumble {

namespace {

class Creation : public PlayTest {};

TEST_F(Creation, EachClassIsSavedWithItsOwnAttributesOutfitAndSkill)
{
    // Indexed by the value of the class's enum, so the order here has to follow it; at() throws
    // for a class past the seventh.
    const std::array lButtons{"Police", "Scholar", "SlaveHunter", "GoodOutlaw", "Peddler", "Shaman", "Farmer"};
    Play("await TitleControl.GAME_CREATE\nuntil idle == true\ntap TitleControl.GAME_CREATE\nawait NameInputField\ntap "
         "NameInputField\ntype Dolsoe");

    for (const CharacterCreateData& lClass : ReadCharacterCreateTable()) {
        const std::string lButton = lButtons.at(std::size_t(lClass.m_eClass));
        SCOPED_TRACE(lButton);
        Play("await " + lButton + "\ntap " + lButton +
             "\nunclipped\ntap CharCreatePanel.StartGame\nawait CommonPopup.SetResultCancel\ntap "
             "CommonPopup.SetResultCancel");

        // The popup was answered with cancel, so the slot must have been written before the
        // answer. The panel stays up for the next class.
        const SaveData lFile =
            PlayerDataManager::GetDecryptedJsonStringToCurrnetSaveData(PlayerDataManager::LoadFile(0));
        EXPECT_EQ(lFile.mObjectData.mName, "Dolsoe");
        EXPECT_EQ(lFile.mObjectData.mDexterity, lClass.m_nDexterity);
        EXPECT_EQ(lFile.mObjectData.mMp, lClass.m_nIntelligence * 10);
        EXPECT_EQ(lFile.mListPlayerHavingSkillIndex, std::vector{lClass.m_nFirstSkillIndex});
        EXPECT_EQ(lFile.mListPlayerHavingItemIndex.back(), lClass.mHavingitemIndex.back());
        for (std::size_t lSlot = 0; lSlot < kEquipmentSlotCount; ++lSlot) {
            // The save keeps a worn thing as a row of the item list, not as an item index: row 2
            // is the third item owned. A negative row is an empty slot, which the table gives as
            // -1.
            const int lRow = lFile.mEquipmentItemSlotNumbers[lSlot];
            EXPECT_EQ(lRow < 0 ? -1 : lFile.mListPlayerHavingItemIndex.at(lRow), lClass.m_nEquipments[lSlot]);
        }
    }
}

class Appearance : public FieldTest {
protected:
    // Opens the screen and picks the other gender, which it answers.
    eGENDER TryOnOtherGender()
    {
        const bool lMan = Player().GetGender() == eGENDER::MALE;
        Play("await CommonButtonControl.OpenCharEdit\ntap CommonButtonControl.OpenCharEdit");
        Step("agree");
        Play("await Man\nunclipped");
        Play(lMan ? "tap Woman" : "tap Man");
        return lMan ? eGENDER::FEMALE : eGENDER::MALE;
    }
};

TEST_F(Appearance, LooksChangeOnlyOnConfirmingAndAlsoWithTheLastMirror)
{
    Play("give 10000");
    const eGENDER lOther = TryOnOtherGender();
    Play("tap CharEdit.ConfirmCancel");
    Step("agree");
    Play("until screens.length == 0 60");
    // Turned down, the looks stay and the mirror is kept, which the second round then uses up.
    EXPECT_NE(Player().GetGender(), lOther);
    EXPECT_NE(PlayerDataManager::Instance().GetGender(), int(lOther));
    EXPECT_EQ(Owned(10000), 1);

    TryOnOtherGender();
    Play("tap CharEdit.OpenConfirmPopup");
    Step("agree");
    Play("until screens.length == 0 60");
    EXPECT_EQ(Player().GetGender(), lOther);
    EXPECT_EQ(Owned(10000), 0);
    Step("reload");
    Play(Format("expect save.mObjectData.mGender == {0}", int(lOther)));
}

} // namespace

} // namespace tumble
