#pragma once

#include "actors/people/NpcPlayer.h"

namespace tumble {

// A beast on four legs, with a rig of its own under the child "Body". It strikes with its front feet, dives at a target
// just out of reach, bites one that is close and backs off from one that is too close.
class FourLegsObjectBase : public NpcPlayer {
public:
    static void Describe(TypeBuilder<FourLegsObjectBase>& aType);

    void SetCharacterStatus() override;
    void SetTarget(Ref<BaseObject> aTarget) override;
    // Switches the hit zone of the lower jaw; the bite clip calls the two after it.
    void SetBitegAttack(bool aStamp);
    void SetOnBiteAttack() { SetBitegAttack(true); }
    void SetOffBiteAttack() { SetBitegAttack(false); }

    Ref<Entity> m_HeadBottom;
    Ref<Entity> m_Neck;
    Ref<Entity> m_Tail;
    Ref<Entity> m_Left_Down_Legs;
    Ref<Entity> m_Right_Down_Legs;

private:
    void OnFirstFrame() override;
    void MovingProcess(bool aRun, float aVertical, float aMaxMoveSpeed, float aInputRatio) override;
    void DoCurrentStateAction() override;
    void TargetAttack() override { SetState(eOBJECT_STATE::AI_RIGHT_HAND); }
    void AiActionUpdate() override;
    void Retreat() override;

    void FindRigParts();
    Ref<HandEquipControl> ArmFoot(std::string_view aPath, eHAND_TYPE aHandType);
    void DoDive();
    void DoBite();
};

} // namespace tumble
