/*
 * Small rules of combat and equipment: knock-back, who can attack, stat requirements, enchantment
 * grades and chance. ConvertGrade looks up the four shifts of an enchantment and applies each
 * through SetParamGrade, which keeps the result in range.
 */
#include "actors/BaseObject.h"
#include "core/CommonGameEngine.h"
#include "data/items/ItemBase.h"
#include "platform/base/Random.h"

namespace tumble {

namespace {

// An enchantment trades a weapon's strength and dexterity grades for intelligence or belief.
std::array<int, 4> GetGradeShifts(eENCHANT_TYPE aType)
{
    switch (aType) {
    case eENCHANT_TYPE::DARK:
    case eENCHANT_TYPE::HEAVEN:
        return {1, 1, 0, -2};
    case eENCHANT_TYPE::BLACK_FLAME:
    case eENCHANT_TYPE::HOLY_WIND:
        return {1, 1, -1, -1};
    case eENCHANT_TYPE::FLAME:
    case eENCHANT_TYPE::WIND:
        return {1, 1, -2, 0};
    default:
        return {};
    }
}

} // namespace

float CommonGameEngine::GetKnockBackWeight(float aWeight)
{
    // Weights up to 1.5 all give the minimum of 100; a weight of 3 gives 200.
    return std::max(aWeight / 1.5F * 100, 100.0F);
}

bool CommonGameEngine::IsCanAttack(Ref<Entity> aObject)
{
    const Ref<BaseObject> lActor = GetPart<BaseObject>(aObject);
    return lActor && lActor->m_eObjectState != eOBJECT_STATE::DIE && lActor->m_eObjectState != eOBJECT_STATE::DASH;
}

bool CommonGameEngine::GetEquipCondition(const ItemBase& aItemBase, const RequiredStats& aStatValue)
{
    // Each stat must reach its own requirement, and an exact match is enough. A surplus in one
    // does not make up for another.
    return std::ranges::equal(aStatValue, aItemBase.m_nRequireStats, std::greater_equal());
}

bool CommonGameEngine::GetRequireStrength(const ItemBase& aItemBase, int aStatValue)
{
    return aStatValue >= aItemBase.m_nRequireStats.front();
}

ParamGrades& CommonGameEngine::ConvertGrade(ParamGrades& aParamGrade, eENCHANT_TYPE aType)
{
    const std::array<int, 4> lShifts = GetGradeShifts(aType);
    for (std::size_t i = 0; i < lShifts.size(); ++i) {
        // The grades are changed in place, so converting the same ones twice shifts them twice.
        SetParamGrade(aParamGrade[i], lShifts[i]);
    }
    return aParamGrade;
}

void CommonGameEngine::SetParamGrade(ePARAM_GRADE& aParamGrade, int aValue)
{
    // Better grades have lower values, so a shift of -2 improves by two steps and 1 worsens by
    // one. S cannot get better, nor NONE worse.
    const auto lShifted = static_cast<ePARAM_GRADE>(static_cast<int>(aParamGrade) + aValue);
    aParamGrade = std::clamp(lShifted, ePARAM_GRADE::S, ePARAM_GRADE::NONE);
}

bool CommonGameEngine::GetBoolUsingPercentage(int aPercentage)
{
    return aPercentage >= 100 || Random::Range(0, 100) <= aPercentage;
}

} // namespace tumble
