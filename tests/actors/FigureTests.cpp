/*
 * Checks the attack clips against the actors that play them. One test lets a striker play each
 * blow at a foe in reach and asks whether it hurts and whether the striker returns to rest. The
 * other reads the clips' events without playing them and looks up the methods they call. People
 * are made from a template on a level stretch of road, and every blow gets a new pair, so no wound
 * is carried over.
 */
#include "support/PlayTest.h"

#include "actors/people/NpcPlayer.h"
#include "combat/equipment/EquipBase.h"
#include "data/items/ItemDataList.h"
#include "platform/animation/AnimationController.h"
#include "platform/base/Strings.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/objects/TypeInfo.h"

namespace tumble {
namespace {

// On the level road at the start of the village.
class FigureTest : public PlayTest {
protected:
    static constexpr Vec2 kPlace{13, 0.29F};

    FigureTest() { Step("new-game"); }

    // The name is the kind's class, a colon and the key in the people table.
    Ref<NpcPlayer> MakePerson(const std::string& aName, float aOffset)
    {
        // The name has to be set before the frames run, because the person is made from it while
        // they pass; the component is looked up afterwards. Its own will is then switched off, so
        // that it neither walks away nor strikes.
        const Ref<Entity> lObject =
            Resources::Load<Template>("Game/Objects/npc/Generals/HumanTypes/NpcPlayer_Human")->Instantiate();
        lObject->SetName(aName);
        lObject->SetPosition(kPlace + Vec2(aOffset, 0));
        Play("frames 4");
        const Ref<NpcPlayer> lPerson = lObject->GetComponent<NpcPlayer>();
        lPerson->m_eCurrentAiType = eAI_TYPE::DISABLE;
        return lPerson;
    }

    // Whether the state's clip, played by someone facing left, hurts a foe standing that far in front.
    bool Strikes(const std::string& aState, int aItem, float aDistance)
    {
        // The foe stands on the negative side because the striker faces left.
        const Ref<NpcPlayer> lFoe = MakePerson("NpcPlayer:Minister", -aDistance);
        const Ref<NpcPlayer> lStriker = MakePerson("NpcPlayer:Smith", 0);
        // The prefix of the state chooses the hand: names with Right and TwoHand both put the
        // weapon in the right one.
        lStriker->EquipItemIndex(aItem, aState.starts_with("Left"));
        lStriker->DoAttackAnimation(aState, true);
        // Ends as soon as the striker is at rest. After 240 frames the clip counts as endless, and
        // the check below names it.
        for (int i = 0; i < 240 && lStriker->GetState() != eOBJECT_STATE::NORMAL; ++i) {
            Play("frames 1");
        }
        EXPECT_EQ(lStriker->GetState(), eOBJECT_STATE::NORMAL) << aState << " never ends";
        const bool lHurt = lFoe->GetHP() < lFoe->GetMaxHP();
        // Both are removed after the health has been read, so the next blow finds the place empty.
        lFoe->GetEntity().Destroy();
        lStriker->GetEntity().Destroy();
        return lHurt;
    }
};

TEST_F(FigureTest, EveryBlowOfEveryWeaponLandsOnAFoeInReachAndEnds)
{
    // Used just to turn weapon types into blow names; it stands to the right, behind the strikers.
    const Ref<NpcPlayer> lNamer = MakePerson("NpcPlayer:Smith", 1.5F);
    // These two are given by hand, with -1 for the bare fist. The loop adds one weapon for each
    // further blow: emplace keeps the first item found, so later weapons with the same blow are
    // not tried.
    std::map<std::string, int> lWeaponOfBlow{{"Punch", -1}, {"OverHeavy", 17}};
    for (const auto& lItem : ItemDataList::Instance().GetItemData()) {
        const std::string lBlow = lNamer->ResultWeaponString(lItem->m_eWeaponType);
        // Casters and bows are left out, since the test measures blows at arm's length.
        if (!lBlow.empty() && !lItem->IsCaster() && !IsBowType(lItem->m_eWeaponType)) {
            lWeaponOfBlow.emplace(lBlow, lItem->m_nIndex);
        }
    }
    for (const auto& [lBlow, lItem] : lWeaponOfBlow) {
        for (const char* lPattern :
             {"Right{0}", "Right{0}_Another", "Left{0}", "Left{0}_Another", "TwoHand{0}", "TwoHand{0}_Another"}) {
            // For the fist, for example, the third pattern gives "LeftPunch" and the fourth
            // "LeftPunch_Another".
            const std::string lState = Format(lPattern, lBlow);
            // A bare fist gets a shorter distance than a weapon.
            EXPECT_TRUE(Strikes(lState, lItem, lItem < 0 ? 0.42F : 0.5F)) << lState;
        }
    }
}

TEST_F(FigureTest, EveryClipEventNamesAMethodOfItsActor)
{
    // One actor class stands for each controller; the states are checked against that class alone.
    const std::pair<const char*, const char*> kActorOfController[] = {
        {"Game/Objects/Humanoid/Humanoid", "InfestedSolider"},
        {"Game/Objects/Creatures/Wolf", "InfestedDog"},
        {"Game/Objects/Creatures/EyeMon", "EyeMon"},
        {"Game/Objects/Creatures/Drauven", "Drauven"},
    };
    for (const auto& [lController, lActor] : kActorOfController) {
        for (const auto& lState : Resources::Load<AnimationController>(lController)->GetStates()) {
            for (const AnimationClip::Event& lEvent : lState.clip->events) {
                // Events of another kind pass. A call is found by its name at run time, so
                // renaming a method without the clip's event shows up here and not when compiling.
                EXPECT_TRUE(lEvent.kind != AnimationClip::Event::Kind::Call ||
                            TypeInfo::Find(lActor)->FindMethod(lEvent.name))
                    << lState.name << " calls " << lEvent.name;
            }
        }
    }
}

} // namespace
} // namespace tumble
