/*
 * Works out what a hand's equipment does in numbers: its attack value, its push, and whether the
 * wielder meets its demands. The attack joins the snapshot's power and upgrades with the wielder's
 * four stats, each weighted by the grade at the same position, so stats and grades must keep one
 * order.
 */
#include "actors/character/CharacterObject.h"
#include "combat/equipment/HandEquipControl.h"
#include "core/CommonGameEngine.h"
#include "data/items/ItemBase.h"
#include "platform/base/Random.h"

namespace tumble {
namespace {

// In the order of an item's grades and requirements.
RequiredStats ScalingStats(const BaseObject& aActor)
{
    return {aActor.GetStrength(), aActor.GetDexterity(), aActor.GetIntelligence(), aActor.GetBelief()};
}

float RatePerPoint(int aStat)
{
    if (aStat <= 20) {
        return 0.035F;
    }
    if (aStat <= 40) {
        return 0.0225F;
    }
    return aStat <= 99 ? 0.0025F : 0.0001F;
}

} // namespace

float HandEquipControl::StatRating(int aStat)
{
    // Added point by point: a product would round differently, and move some attack values by one.
    float lRating = 0;
    for (int lPoint = 0; lPoint < aStat; ++lPoint) {
        lRating += RatePerPoint(aStat);
    }
    return lRating;
}

// The fading part shrinks as the stat grows: grade S gives 0.6 / 20 + 1.4 = 1.43 at 20 points. A
// stat below 1 counts as 1, which avoids a division by zero, and a grade past E gives 0.
float HandEquipControl::ParamGradeToValue(ePARAM_GRADE aParamGrade, int aStatValue)
{
    struct Scaling {
        float fading;
        float steady;
    };
    // From S to E.
    static constexpr std::array<Scaling, 6> kScalings{
        {{0.6F, 1.4F}, {0.39F, 1}, {0.24F, 0.75F}, {0.24F, 0.5F}, {0.24F, 0.25F}, {0.23F, 0.01F}}};
    const auto lGrade = std::size_t(aParamGrade);
    return lGrade < kScalings.size()
               ? kScalings[lGrade].fading / float(std::max(aStatValue, 1)) + kScalings[lGrade].steady
               : 0;
}

int HandEquipControl::ResultEquipmentsHandAtk(bool aUIprint)
{
    if (!m_UsingObject) {
        return 0;
    }
    const RequiredStats lStats = ScalingStats(*m_UsingObject);
    ParamGrades lGrades = m_Equip.GetParamGrade();
    // Works on a copy of the grades, so the enchantment's change does not pile up in the snapshot.
    CommonGameEngine::ConvertGrade(lGrades, m_Equip.GetEnchantType());
    float lScaling = 0;
    for (std::size_t i = 0; i < lStats.size(); ++i) {
        lScaling += ParamGradeToValue(lGrades[i], lStats[i]) * StatRating(lStats[i]);
    }

    const float lLuck = Random::Range(0.0F, 3.0F);
    const float lPower = m_Equip.GetHorizontalPower();
    // The order of the steps matters. With a power of 100, no upgrade gain and a scaling of 0.5
    // the value is 150; a changed stance makes it 165, and a luck of 2 makes it 167. Unmet
    // requirements leave a tenth, 16.7, which is cut to 16.
    float lValue = (lPower + UpgradeGain(lPower, m_Equip.GetUpgradeLevel())) * (lScaling + 1);
    lValue *= m_UsingObject->m_bChangeStance ? 1.1F : 1;
    // A value for display leaves the luck out, so that it does not flicker between calls.
    lValue += aUIprint ? 0 : lLuck;
    lValue *= IsStatCondition() ? 1 : 0.1F;
    lValue *= m_UsingObject->IsFallingEndState() ? 1.1F : 1;
    return TruncateToInt(lValue);
}

float HandEquipControl::GetKnockBackPowerFromEquip(const Entity& aKnockedObject)
{
    const Entity& lWielder = m_UsingObject ? m_UsingObject->GetEntity() : *GetEntity().GetRoot();
    const float lAway = aKnockedObject.GetLocalPosition().x - lWielder.GetLocalPosition().x;
    // The push points away from the wielder. When both stand at the same x, the sign of the
    // wielder's scale decides, and a positive one pushes towards negative x.
    const bool lToTheLeft = lAway != 0 ? lAway < 0 : lWielder.GetLocalScale().x > 0;
    return lToTheLeft ? -m_Equip.GetKnockBackPower() : m_Equip.GetKnockBackPower();
}

bool HandEquipControl::IsOverWeight() const
{
    return m_UsingObject &&
           !CommonGameEngine::GetRequireStrength(*m_Equip.GetItemWithOutInventory(), m_UsingObject->GetStrength());
}

bool HandEquipControl::IsStatCondition() const
{
    return m_UsingObject &&
           CommonGameEngine::GetEquipCondition(*m_Equip.GetItemWithOutInventory(), ScalingStats(*m_UsingObject));
}

} // namespace tumble
