/*
 * Dresses and paces the people of a town on top of NpcPlayer. BaseEquipmentSet hands whatever the
 * virtual GetOutfit returns to EquipWithOutfit, so a subclass changes its clothes by overriding
 * that one method. Gender is set before the base set-up runs, and the clips are swapped after it.
 */
#include "actors/people/Townsfolk.h"

#include "actors/people/Outfit.h"
#include "platform/base/Random.h"

namespace tumble {

void Townsperson::SetCharacterStatus()
{
    ChangeToRandomGender();
    NpcPlayer::SetCharacterStatus();
    SwapAnimation({"Walk"}, m_strNpcPlayerNameKey);
}

void Townsperson::BaseEquipmentSet(const NpcPlayerData& aNPCPlayerData)
{
    EquipWithOutfit(aNPCPlayerData, GetOutfit());
}

void Townsperson::SetRunAnimaionState(bool aRun, bool aWalkResult)
{
    // A request to run is folded into the walk: aRun true with aWalkResult false still passes on
    // false, true.
    NpcPlayer::SetRunAnimaionState(false, aRun || aWalkResult);
}

Outfit Citizen::GetOutfit() const
{
    return kTownOutfit;
}

Outfit Noble::GetOutfit() const
{
    return kNobleOutfit;
}

Outfit Slave_Move::GetOutfit() const
{
    return kSlaveOutfit;
}

void Slave_Move::AnotherAnimationOff()
{
    m_bSetAnotherAnimation = false;
    m_bBreakHandAction = false;
}

Outfit Slave::GetOutfit() const
{
    constexpr int kTool = 4;
    return kSlaveOutfit.Holding(kTool);
}

void Slave::AiUpdate()
{
    constexpr float kSlowestPace = 0.7F;
    m_bChangeStance = true;
    // The pace is drawn only as the flag goes up, so it holds while a swing is pending.
    if (!m_bDoRightHand) {
        m_bDoRightHand = true;
        SetAnimatorSpeed(Random::Range(kSlowestPace, 1.0F));
    }
    NpcPlayer::AiUpdate();
}

void Slave_female::SetCharacterStatus()
{
    ChangeGender(eGENDER::FEMALE);
    NpcPlayer::SetCharacterStatus(); // NOLINT(bugprone-parent-virtual-call): she draws no gender
    SwapAnimation({"Normal_TwoHanded", "TwoHandedHeavySwing_Another"}, m_strNpcPlayerNameKey + "F");
}

void Slave_female::AnotherAnimationOff()
{
    m_bSetAnotherAnimation = true;
    m_bBreakHandAction = false;
}

Outfit Slave_female::GetOutfit() const
{
    constexpr int kTool = 5;
    return kSlaveOutfit.Holding(kTool);
}

} // namespace tumble
