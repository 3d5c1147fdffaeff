// What the equipment weighs and adds, and the stamina that moving under it costs.
#include "actors/ActorFormulas.h"
#include "actors/character/CharacterObject.h"
#include "combat/equipment/HandEquipControl.h"
#include "data/items/ItemBase.h"

namespace tumble {
namespace {

constexpr float kUnloadedMoveCost = 25;
constexpr float kStaminaPerRegain = 0.5F;

} // namespace

// Counts only items flagged as worn, so clearing mIsEquip takes the weight off even before the
// slot is replaced.
float CharacterObject::GetWeight() const
{
    float lWeight = 0;
    for (const std::shared_ptr<ItemBase>& lItem : m_Equipments) {
        lWeight += lItem->mIsEquip ? lItem->m_fWeight : 0;
    }
    return lWeight;
}

float CharacterObject::GetMaxWeight() const
{
    return MaxCarriedWeight(GetEndurance());
}

float CharacterObject::WeightRate() const
{
    return CarriedWeightRate(GetWeight(), GetEndurance());
}

// A low rate means a heavy load here. Exactly 0.25 is not yet overloaded.
bool CharacterObject::IsOverloaded() const
{
    return WeightRate() < 0.25F;
}

// A load factor of 0.8 would make a jump cost 20. A dash costs the same.
float CharacterObject::GetNeedJumpStamina() const
{
    return LoadFactor() * kUnloadedMoveCost;
}

float CharacterObject::GetNeedDashStamina()
{
    return LoadFactor() * kUnloadedMoveCost;
}

// Any hand type but LEFT is charged by the right hand's item, and a null control costs nothing.
void CharacterObject::UseStamina(Ref<HandEquipControl> aHandEquipControll)
{
    if (aHandEquipControll) {
        const bool lLeft = aHandEquipControll->m_eHandType == eHAND_TYPE::LEFT;
        const ItemBase& lItem = *Equipment(lLeft ? eEQUIPMENT_SLOT_TYPE::LEFT_HAND : eEQUIPMENT_SLOT_TYPE::RIGHT_HAND);
        SetAddStamina(-HandActionStaminaCost(lItem.m_fWeight, aHandEquipControll->IsOverWeight()));
    }
}

void CharacterObject::StaminaUpdate()
{
    if (m_bAirChecker) {
        return;
    }
    m_fStaminaTimer += Time::Delta();
    // The timer keeps running while regain is stopped, so the first portion can come at once when
    // the stop is lifted. In the air the timer itself stands still.
    if (m_fStaminaTimer > GetStaminaRefreshInterval() && !m_bStopStaminaRegain) {
        SetAddStamina(kStaminaPerRegain);
        m_fStaminaTimer = 0;
    }
}

// aType counts from 1 to 4, and anything else gives 0. Unlike GetWeight, this adds up every slot
// without looking at mIsEquip.
float CharacterObject::GetResultDataEquipments(int aType) const
{
    constexpr float ItemBase::*kData[] = {&ItemBase::m_nData1, &ItemBase::m_nData2, &ItemBase::m_nData3,
                                          &ItemBase::m_nData4};
    if (aType < 1 || aType > std::ssize(kData)) {
        return 0;
    }
    float lSum = 0;
    for (const std::shared_ptr<ItemBase>& lItem : m_Equipments) {
        lSum += (*lItem).*kData[aType - 1];
    }
    return lSum;
}

bool CharacterObject::IsEquipmentMetal() const
{
    // At least four metal pieces are needed.
    return std::ranges::count(m_Equipments, eMATERIAL_TYPE::METAL, &ItemBase::m_eMaterialType) > 3;
}

} // namespace tumble
