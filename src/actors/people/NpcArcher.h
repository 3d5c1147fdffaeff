#pragma once

#include "actors/people/NpcPlayer.h"

namespace tumble {

// A person who sees far, shoots from where he stands, never chases, and backs away from a target that comes close.
class NpcArcher final : public NpcPlayer {
private:
    void OnFirstFrame() override;
    void SetRangedSight() override { SetArcherSight(); }
    void AiUpdate() override;
    void DoCurrentStateAction() override { DoArcherDecision(); }
    void TargetAttack() override { SetState(eOBJECT_STATE::AI_LEFT_HAND); }
    void Retreat() override { DoFartherWay(); }
};

} // namespace tumble
