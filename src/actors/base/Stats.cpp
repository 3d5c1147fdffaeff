/*
 * Moves an actor's running totals and keeps them in range. Health points, mana and stamina are
 * held between 0 and their maximum, and the points to spend between 0 and a fixed limit.
 * Whole-number gains saturate before they are clamped, so a huge gain ends at the limit instead of
 * wrapping round to a negative total.
 */
#include "actors/ActorFormulas.h"
#include "actors/BaseObject.h"
#include "core/Saturating.h"

namespace tumble {
namespace {

// A maximum below 0 wins over the floor, as it is applied last.
template <class T>
T Within(T aValue, T aMaximum)
{
    // With a maximum of 100, -5 gives 0 and 130 gives 100; with a maximum of -1 both give -1.
    // std::clamp is undefined for such crossed bounds.
    return std::min(std::max(aValue, T{0}), aMaximum);
}

} // namespace

void BaseObject::SetAddExp(int aExp)
{
    m_ObjectData.mExp = SaturatingAdd(GetExp(), aExp);
}

void BaseObject::SetHP(int aHp)
{
    m_ObjectData.mHp = Within(aHp, GetMaxHP());
}

void BaseObject::SetAddHP(int aHp)
{
    m_ObjectData.mHp = Within(SaturatingAdd(GetHP(), aHp), GetMaxHP());
}

void BaseObject::SetMP(int aMp)
{
    m_ObjectData.mMp = Within(aMp, GetMaxMP());
}

void BaseObject::SetAddMP(int aMp)
{
    m_ObjectData.mMp = Within(SaturatingAdd(GetMP(), aMp), GetMaxMP());
}

void BaseObject::SetAddStamina(float aStamina)
{
    m_ObjectData.mStamina = Within(GetStamina() + aStamina, GetMaxStamina());
}

void BaseObject::SetAddGold(int aGold)
{
    SetGold(SaturatingAdd(GetGold(), aGold));
}

void BaseObject::AddStatUpValue(int aPoints)
{
    SetStatUpValue(std::clamp(SaturatingAdd(GetStatUpValue(), aPoints), 0, kHighestLevelOrAttribute));
}

int BaseObject::GetStat(eSTAT_LIST aStat) const
{
    switch (aStat) {
    case eSTAT_LIST::Health:
        return GetHealth();
    case eSTAT_LIST::Endurance:
        return GetEndurance();
    case eSTAT_LIST::Strength:
        return GetStrength();
    case eSTAT_LIST::Dexterity:
        return GetDexterity();
    case eSTAT_LIST::Intelligence:
        return GetIntelligence();
    case eSTAT_LIST::Belief:
        return GetBelief();
    // An entry without an attribute reads as 0, just like an attribute that is 0.
    default:
        return 0;
    }
}

} // namespace tumble
