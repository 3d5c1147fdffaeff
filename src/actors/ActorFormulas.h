#pragma once

#include "platform/base/Math.h"

#include <vector>

// The numbers behind the actors' rules, apart from any scene.
namespace tumble {

// Every hit takes at least 1.
int DamageAfterDefence(int aAttack, int aDefence);
float GuardStaminaCost(int aDamage);
// What passes through a guard that holds off that percentage.
int DamageThroughGuard(int aDamage, int aDefencePercent);

float MaxCarriedWeight(int aEndurance);
// 1 with nothing carried, 0 at the limit, negative beyond. Without endurance any weight is too much.
float CarriedWeightRate(float aWeight, int aEndurance);
float DashSpeedFactor(float aWeightRate);
float HandActionStaminaCost(float aWeight, bool aTooHeavy);

// The highest level, attribute and count of unspent points: play goes no further, and a slot is cut to it. Small
// enough for every formula that multiplies by them.
inline constexpr int kHighestLevelOrAttribute = 99999;

struct LevelProgress {
    int level = 0;
    int nextLevelExp = 0;
    bool operator==(const LevelProgress&) const = default;
};
// The level that this much experience reaches, no higher than the highest, and what the one after it needs.
LevelProgress LevelAfterExp(LevelProgress aFrom, int aExp);

// Ten greys from black, then ten browns.
std::vector<Color> MakeHairPalette();
// Ten shades each of grey, yellow, red and blue. Channels may lie outside 0 to 1.
std::vector<Color> MakeSkinPalette();

} // namespace tumble
