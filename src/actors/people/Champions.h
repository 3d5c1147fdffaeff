#pragma once

#include "actors/people/NpcPlayer.h"

namespace tumble {

// A giant, who strikes with his right hand only and whose steps shake the screen.
class GiantHuman final : public NpcPlayer {
public:
    static void Describe(TypeBuilder<GiantHuman>& aType);

    void SetCharacterStatus() override;
    void WalkStamp();

private:
    void TargetAttack() override { SetState(eOBJECT_STATE::AI_RIGHT_HAND); }
};

// Whatever key he is placed with, his row of the people table is the one without a key.
class RedKnight final : public NpcPlayer {
public:
    void SetCharacterStatus() override;
};

} // namespace tumble
