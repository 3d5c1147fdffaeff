#pragma once

#include "actors/enemies/Boss.h"

namespace tumble {

// The boss of the sea cave. It walks up to a far player, bites a near one, showers missiles on one in between, and
// from a fifth of its HP down only dances, stamping and firing.
class Drauven final : public Boss {
public:
    enum class eENERGE_SHOWER_POS { NONE = -1, RIGHT_SHOT, LEFT_SHOT };

    static void Describe(TypeBuilder<Drauven>& aType);

    void SetState(eOBJECT_STATE aEnemyStat) override;
    // An event of the shower and dance clips: the hand from which the next missiles leave.
    void SetShotHand(eENERGE_SHOWER_POS aRightHandFire) { m_eNowHandFire = aRightHandFire; }
    // An event of its clips: a foot has come down.
    void Stamp();

    Ref<Entity> m_LeftHand;
    Ref<Entity> m_RightHand;
    Ref<Entity> m_Skull;
    Ref<Entity> m_Jaws;
    Ref<Entity> m_LeftTight;
    Ref<Entity> m_RightTight;
    Ref<Entity> m_LeftCalf;
    Ref<Entity> m_RightCalf;
    Ref<Entity> m_LeftFoot;
    Ref<Entity> m_RightFoot;
    Ref<Entity> m_LeftEye;
    Ref<Entity> m_RightEye;
    eENERGE_SHOWER_POS m_eNowHandFire = eENERGE_SHOWER_POS::NONE;

    // Each pair is a threshold and a counter of frames, weighted by the time scale.
    float m_fNormalTimeLeft = 150;
    float m_fNormalTimeNext = 0;
    float m_fRunTimeLeft = 100;
    float m_fRunTimeNext = 0;
    float m_fEnergeShowerTimeLeft = 100;
    float m_fEnergeShowerTimeNext = 0;
    float m_fBiteTimeLeft = 100;
    float m_fBiteTimeNext = 0;
    float m_fEnergeShowerFireTimeLeft = 5;
    float m_fEnergeShowerFireTimeNext = 0;

private:
    using Parts = std::vector<Ref<Entity>>;

    void SetEnemyInfo() override;
    void AiUpdate() override;

    void ChooseAction();
    // Enters the state and empties the counter once it has passed its threshold; answers whether it had.
    bool EnterWhenDue(float& aCounter, float aThreshold, eOBJECT_STATE aState);
    void StepTowardPlayer();
    void FireUpdate();
    void SetActionFlags(std::string_view aFlagOn) const;
    Parts GetBiteZones() const { return {m_Skull, m_Jaws}; }
    Parts GetStampZones() const
    {
        return {m_LeftTight, m_RightTight, m_LeftCalf, m_RightCalf, m_LeftFoot, m_RightFoot};
    }
};

} // namespace tumble
