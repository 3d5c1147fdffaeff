#pragma once

#include "actors/creatures/InfestedCitizen.h"

namespace tumble {

// An infested soldier. It shoots at a target that it cannot see, walks up to one that it can behind its shield, and
// then swings or leaps; close to death it makes a last, desperate attack.
class InfestedSolider final : public InfestedCitizen {
public:
    static void Describe(TypeBuilder<InfestedSolider>& aType);

    void SetState(eOBJECT_STATE aState) override;
    // An event of its heavy attacks.
    void Shake();

private:
    void OnFirstFrame() override;
    void AiUpdate() override;
    void CheckTargetAndState() override;
    void DoCurrentStateAction() override;
    void DefaultEquipments() override;
    void RangeEquipments() override;
    void TargetAttack() override;
    void TargetRangeAttack() override;
    void DoGuard() override;
    void AiActionUpdate() override;
    void Attack(bool& aDoHandValue) override;

    void DecideFromAfar();
    void DoJumpAttack() { PlayHeavyAttack("JumpHeavyAttack"); }
    void DoFinalAttack() { PlayHeavyAttack("InfestedFinalAttack"); }
    void PlayHeavyAttack(std::string_view aAnimationName);
};

} // namespace tumble
