/*
 * Readies a lone player for a fight, arms the player, places opponents and watches the outcome.
 * SetUp has to come first, since opponents are placed from where the player stands at that moment.
 * Game frames are run in between, so that what was placed can take shape before a test uses it.
 */
#include "support/FightTest.h"

#include "platform/base/Strings.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/objects/World.h"
#include "save/PlayerDataManager.h"

namespace tumble {
namespace {

// Only x counts from the player: with the player at x 23, a distance of 2 gives x 25. The height
// is absolute.
Ref<Entity> PlaceAhead(std::string_view aTemplate, const Entity& aPlayer, float aDistance, float aHeight)
{
    return Resources::Load<Template>(aTemplate)->Instantiate({aPlayer.GetPosition().x + aDistance, aHeight, 0}, 0);
}

} // namespace

void FightTest::SetUp()
{
    RoadTest::SetUp();
    Play(Format("place {0} 0.3\nframes 20", kStageX));
    Player().GetEntity().SetLocalScale(Vec2(-1, 1));
}

void FightTest::Wield(int aItemIndex, bool aLeftHand, eENCHANT_TYPE aEnchant)
{
    Player().AddItem(aItemIndex, aEnchant, 0);
    Player().EquipItemSlotNumber(Player().GetInventorySlot(aItemIndex), aLeftHand, true);
}

void FightTest::Learn(int aSkillIndex)
{
    PlayerDataManager::Instance().GetListPlayerHavingSkillIndex().push_back(aSkillIndex);
    Player().SetSkills();
    // Replaces the whole quick selection, so after two calls only the later skill is selected,
    // though both stay in the list of skills had.
    Player().m_nQuickSkillIndexs = {aSkillIndex};
    Player().SetQuickSlotSkill();
}

Ref<NpcPlayer> FightTest::AddFoe(std::string_view aName, float aDistance)
{
    // The end of the name picks the template: "InfestedCitizen:Infested" gets the infested one.
    const bool lIsWolf = aName.ends_with(":Wolf");
    const Ref<Entity> lFoe = PlaceAhead(lIsWolf ? "Game/Fields/People/Wolf" : "Game/Fields/People/Infested",
                                        Player().GetEntity(), aDistance, 0.3F);
    lFoe->SetName(aName);
    Await([&] { return lFoe->GetComponent<NpcPlayer>() && lFoe->GetComponent<NpcPlayer>()->GetMaxHP() > 0; });
    return lFoe->GetComponent<NpcPlayer>();
}

Ref<NpcPlayer> FightTest::AddDummy(float aDistance)
{
    const Ref<NpcPlayer> lDummy = AddFoe("InfestedCitizen:Infested", aDistance);
    lDummy->m_eCurrentAiType = eAI_TYPE::DISABLE;
    lDummy->DoNormal(false);
    lDummy->StopHorizontalMove();
    lDummy->SetOrgAccSpeed(0);
    lDummy->SetAccSpeed(0);
    lDummy->SetMaxHP(100000);
    lDummy->SetHP(100000);
    Play("frames 10");
    return lDummy;
}

Ref<BaseObject> FightTest::AddMonster(std::string_view aName, float aDistance, float aHeight)
{
    const Ref<Entity> lMonster =
        PlaceAhead(Format("Game/Objects/Creatures/{0}", aName), Player().GetEntity(), aDistance, aHeight);
    m_Game.RunFrames(1);
    return lMonster->GetComponent<BaseObject>();
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame.
bool FightTest::Await(const std::function<bool()>& aCondition, int aMostFrames)
{
    for (int lFrame = 0; lFrame < aMostFrames && !aCondition(); ++lFrame) {
        m_Game.RunFrames(1);
    }
    return aCondition();
}

std::vector<Ref<Entity>> FightTest::FindActive(std::string_view aNameStart)
{
    std::vector<Ref<Entity>> lFound;
    for (Entity* lEntity : World::GetAllEntities()) {
        if (lEntity->GetName().starts_with(aNameStart)) {
            lFound.emplace_back(lEntity);
        }
    }
    return lFound;
}

bool FightTest::Heard(std::string_view aSound)
{
    // The slash and closing quote bound the file name: "hit" matches "/hit"" but not "/hit2"".
    return Contains(Play("sounds").ToJson(), Format("/{0}\"", aSound));
}

} // namespace tumble
