/*
 * Checks the animation name that the player composes for a blow, and that the animator knows it.
 * The fixture sets the input flags on the shared player, asks for the name and clears the flags
 * again. One test compares names for chosen items, one walks through the hand items of the item
 * table, and one presses the real button in the field.
 */
#include "combat/equipment/EquipBase.h"
#include "data/items/ItemDataList.h"
#include "platform/animation/AnimationPlayer.h"
#include "support/FieldTest.h"

namespace tumble {
namespace {

class AttackNames : public FieldTest {
protected:
    // Gets the name without playing a blow. The flags live on the shared player, so they are
    // cleared before returning; otherwise the next frame or case would start with a hand already
    // told to strike.
    static std::string Compose(bool aLeft, bool aStance)
    {
        Player().m_bDoLeftHand = aLeft;
        Player().m_bDoRightHand = !aLeft;
        Player().m_bChangeStance = aStance;
        std::string lName = Player().ResultAnimationString();
        Player().m_bDoLeftHand = Player().m_bDoRightHand = Player().m_bChangeStance = false;
        return lName;
    }
};

TEST_F(AttackNames, ComeFromTheHandTheStanceAndTheWeapon)
{
    struct Case {
        int item;
        bool left;
        bool stance;
        int strength;
        std::string_view name;
    };
    // Item 12 stands here twice: strength 99 with the stance gives its two-handed swing, strength
    // 1 gives the over-heavy blow. Item 20 keeps its right-hand name in spite of the stance, and
    // item 2 has no blow at all.
    constexpr Case kCases[] = {
        {6, false, false, 99, "RightSwing"},
        {12, false, true, 99, "TwoHandHeavySwing"},
        {12, false, false, 1, "RightOverHeavy"},
        {20, false, true, 99, "RightUsingSpellsCaster"},
        {2, false, false, 99, ""},
        {301, true, false, 99, "LeftFencing"},
        {100, true, false, 99, "ArrowShot"},
        {300, true, false, 99, "Guard"},
    };
    for (const Case& lCase : kCases) {
        Player().SetStrength(lCase.strength);
        Equip(lCase.item, lCase.left);
        EXPECT_EQ(Compose(lCase.left, lCase.stance), lCase.name) << "item " << lCase.item;
    }
}

// A name without a state would leave its actor waiting for a blow that never comes.
TEST_F(AttackNames, AllHaveAStateInTheController)
{
    const auto lExpectState = [](const std::string& aName) {
        // An empty name passes, since it means that the item has no blow to play.
        EXPECT_TRUE(aName.empty() || Player().GetAnimator()->HasState(aName)) << aName;
    };
    for (const std::shared_ptr<ItemBase>& lItem : ItemDataList::Instance().GetItemData()) {
        if (lItem->m_eItemType != eITEM_TYPE::HAND) {
            continue;
        }
        // The left hand together with the stance is not tried.
        for (const auto& [lLeft, lStance] : {std::pair{true, false}, {false, false}, {false, true}}) {
            Player().AllReleaseHandEquipment(true);
            Player().AddItem(lItem->m_nIndex, eENCHANT_TYPE::NONE, 0);
            Player().EquipItemSlotNumber(Player().GetInventorySlot(lItem->m_nIndex), lLeft, true);
            // The two strengths bring out both the over-heavy name and the weapon's own.
            for (const int lStrength : {0, 99}) {
                for (const char* lPostfix : {"", "_Another"}) {
                    Player().SetStrength(lStrength);
                    Player().m_strLastAnimationPostfix = lPostfix;
                    lExpectState(Compose(lLeft, lStance));
                }
            }
            // Compose has cleared the flags, so they are set again for the name of the blow in the
            // air.
            Player().m_bDoLeftHand = lLeft;
            Player().m_bChangeStance = lStance;
            lExpectState(Player().AirStateCheck(lLeft ? "Left" : "Right", lLeft ? eEQUIPMENT_SLOT_TYPE::LEFT_HAND
                                                                                : eEQUIPMENT_SLOT_TYPE::RIGHT_HAND));
        }
    }
}

TEST_F(AttackNames, TheAttackButtonSwingsEvenWithoutStaminaAndNeverLaunchesTheBall)
{
    Player().SetStamina(0);
    Play("tap B");
    EXPECT_TRUE(Player().GetAnimator()->IsInState("TwoHandSwing"));
    // The first swing must end before the shot is armed; the second tap of B must then leave the
    // shot ready and the body at rest.
    Play("until player.state == NORMAL 120\ntap ShotControlUI.Shot\ntap B\nframes 120");
    Play("expect shot == SHOT_READY\nexpect player.vx == 0");
    // Once the shot is armed, walking neither pushes nor brakes the body.
    Play("hold Right\nframes 10\nexpect player.vx == 0\nrelease Right");
}

} // namespace
} // namespace tumble
