#pragma once

#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "data/items/ItemBase.h"
#include "save/PlayerDataManager.h"
#include "support/PlayTest.h"

namespace tumble {

// A test that begins with a new farmer standing at the start of the royal road.
class FieldTest : public PlayTest {
protected:
    void SetUp() override { Step("new-game"); }

    static PlayerBase& Player() { return *CommonObjectUtility::Instance().GetPlayerBase(); }

    // Gives the player the item and has it put on.
    void Equip(int aItemIndex, bool aLeftHand = false)
    {
        Play("give " + std::to_string(aItemIndex));
        Player().EquipItemSlotNumber(Player().GetInventorySlot(aItemIndex), aLeftHand, true);
    }

    static int Worn(eEQUIPMENT_SLOT_TYPE aSlot) { return Player().Equipment(aSlot)->m_nIndex; }

    static int Owned(int aItemIndex)
    {
        const std::shared_ptr<ItemBase> lRow = Player().GetInventoryRow(Player().GetInventorySlot(aItemIndex));
        return lRow ? lRow->m_nValue : 0;
    }
};

// A field in each language: the settings take the parameter's language before the test begins, and keep it, since
// screens read the settings again.
class FieldTestInLanguage : public FieldTest, public testing::WithParamInterface<eSERVICE_LOCATIONS> {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        PlayerDataManager::Instance().m_SettingData.mLanguageCode = GetParam();
        PlayerDataManager::Instance().ApplySettings();
    }
};

} // namespace tumble
