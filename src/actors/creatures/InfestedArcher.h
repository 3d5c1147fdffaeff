#pragma once

#include "actors/creatures/InfestedCitizen.h"

namespace tumble {

// An archer in an infested body: it shoots from where it stands and backs away from a target that comes close.
class InfestedArcher final : public InfestedCitizen {
private:
    void OnFirstFrame() override;
    void SetRangedSight() override { SetArcherSight(); }
    void AiUpdate() override;
    void DoCurrentStateAction() override { DoArcherDecision(); }
    void TargetAttack() override { SetState(eOBJECT_STATE::AI_LEFT_HAND); }
    void Retreat() override { DoFartherWay(); }
};

} // namespace tumble
