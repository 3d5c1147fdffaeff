#pragma once

#include "support/RoadTest.h"

#include <functional>

namespace tumble {

// A new player on a level stretch of the royal road, facing right, with nobody else in the field.
class FightTest : public RoadTest {
protected:
    static constexpr float kStageX = 23;

    void SetUp() override;

    // Gives the player the item and puts it into a hand.
    static void Wield(int aItemIndex, bool aLeftHand = false, eENCHANT_TYPE aEnchant = eENCHANT_TYPE::NONE);
    // Teaches the player the skill and selects it.
    static void Learn(int aSkillIndex);

    // An infested person, "Kind:Key", or a wolf, that far in front of the player and facing the player.
    Ref<NpcPlayer> AddFoe(std::string_view aName, float aDistance);
    // One who only stands there, and can take any number of blows.
    Ref<NpcPlayer> AddDummy(float aDistance);
    // A template below "Game/Objects/Creatures/".
    Ref<BaseObject> AddMonster(std::string_view aName, float aDistance, float aHeight);

    // Runs frames until the condition holds. False when it never does.
    bool Await(const std::function<bool()>& aCondition, int aMostFrames = 600);
    // The active objects whose names begin so.
    static std::vector<Ref<Entity>> FindActive(std::string_view aNameStart);
    static bool IsHurt(const BaseObject& aActor) { return aActor.GetHP() < aActor.GetMaxHP(); }
    // Whether a sound whose path ends so was played since this was last asked.
    bool Heard(std::string_view aSound);
};

} // namespace tumble
