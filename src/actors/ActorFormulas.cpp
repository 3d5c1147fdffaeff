/*
 * Computes damage, stamina costs, carried weight, level progress and colour palettes from plain
 * numbers, without touching any actor's state. The stamina costs go through
 * BaseObject::GetNeedStamina, which multiplies by 5, so the factors here are not the final cost.
 */
#include "actors/ActorFormulas.h"

#include "actors/BaseObject.h"
#include "core/GlobalStatic.h"
#include "core/Saturating.h"

namespace tumble {

int DamageAfterDefence(int aAttack, int aDefence)
{
    return std::max(SaturatingSubtract(aAttack, aDefence), 1);
}

float GuardStaminaCost(int aDamage)
{
    // A blow of 40 costs 40 * 0.025 * 5 = 5 stamina.
    return BaseObject::GetNeedStamina(float(aDamage) * 0.025F);
}

int DamageThroughGuard(int aDamage, int aDefencePercent)
{
    const float lShare = float(aDefencePercent) * 0.01F;
    // The part held off is cut to a whole number, so the odd point goes through: 25 damage against
    // 50 percent holds off 12 and lets 13 pass.
    const float lHeldOff = lShare * float(aDamage);
    return SaturatingSubtract(aDamage, TruncateToInt(lHeldOff));
}

float MaxCarriedWeight(int aEndurance)
{
    return float(aEndurance) * 1.25F;
}

float CarriedWeightRate(float aWeight, int aEndurance)
{
    if (aEndurance <= 0) {
        return aWeight > 0 ? 0 : 1;
    }
    return 1 - aWeight / MaxCarriedWeight(aEndurance);
}

float DashSpeedFactor(float aWeightRate)
{
    // With endurance 10 the limit is 12.5, so a weight of 7.5 gives a rate of 0.4 and a factor of
    // 0.6. The lower bound keeps an overloaded actor moving.
    return std::clamp(aWeightRate * 1.5F, 0.15F, 1.0F);
}

float HandActionStaminaCost(float aWeight, bool aTooHeavy)
{
    return BaseObject::GetNeedStamina(std::max(aWeight, 1.0F) * (aTooHeavy ? 2 : 1.25F));
}

LevelProgress LevelAfterExp(LevelProgress aFrom, int aExp)
{
    LevelProgress lNow = aFrom;
    // Thresholds are totals: aExp is not used up by a level gained. The second test stops at a
    // saturated threshold, which an equally large aExp would otherwise keep meeting up to the
    // highest level.
    while (aExp >= lNow.nextLevelExp && lNow.nextLevelExp < std::numeric_limits<int>::max() &&
           lNow.level < kHighestLevelOrAttribute) {
        const auto lLevel = float(lNow.level);
        // The step grows with the square of the level: 6 times the rate at level 2, 24 times at
        // level 4.
        const float lStep = lLevel * 1.5F * (float(GlobalStatic::CONST_EXP_RATE) * lLevel);
        lNow.nextLevelExp = SaturatingAdd(lNow.nextLevelExp, TruncateToInt(lStep));
        lNow.level = SaturatingAdd(lNow.level, 1);
    }
    return lNow;
}

std::vector<Color> MakeHairPalette()
{
    std::vector<Color> lColors;
    for (int k = 0; k < 10; ++k) {
        const float lGrey = float(k) * 0.1F;
        lColors.push_back({lGrey, lGrey, lGrey, 1});
    }
    for (int k = 1; k <= 10; ++k) {
        lColors.push_back({float(k) * 0.5F, float(k) * 0.3F, float(k) * 0.1F, 1});
    }
    return lColors;
}

std::vector<Color> MakeSkinPalette()
{
    struct Shades {
        Color lightest;
        int firstStep;
    };
    constexpr Shades kShades[] = {
        {{1, 1, 1}, 0}, {{1.3F, 1.3F, 0.5F}, 1}, {{1.3F, 0.5F, 0.5F}, 1}, {{0.8F, 1.3F, 1.3F}, 1}};

    std::vector<Color> lColors;
    for (const auto& [lFrom, lFirstStep] : kShades) {
        for (int k = lFirstStep; k < lFirstStep + 10; ++k) {
            const float lDarker = float(k) * 0.1F;
            lColors.push_back({lFrom.r - lDarker, lFrom.g - lDarker, lFrom.b - lDarker, 1});
        }
    }
    return lColors;
}

} // namespace tumble
