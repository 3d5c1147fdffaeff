#pragma once

#include "actors/people/NpcPlayer_Reborn.h"

namespace tumble {

// What the sickness makes of a kind of person: a diseased body that shambles, pushes harder up slopes, bleeds as it
// walks and strikes with whichever hand is armed.
template <class Person>
class Infested : public Person {
public:
    static void Describe(TypeBuilder<Infested>& aType);

    void SetState(eOBJECT_STATE aState) override;
    void SetBaseSprite() override;
    // An event of the walking clips.
    void OneWalking();

protected:
    void DoMove(float aDir) override;
    void SetRunAnimaionState(bool aRun, bool aWalkResult) override;
    void PlayDyingSound() override;
    void TargetAttack() override;

    // The end of every infested kind's set-up.
    void TakeSickness();
};

extern template class Infested<NpcPlayer>;
extern template class Infested<NpcPlayer_Reborn>;

} // namespace tumble
