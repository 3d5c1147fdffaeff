#pragma once

#include "actors/people/NpcPlayer.h"

namespace tumble {

// A man or a woman who wears the outfit of a class, walks in a way of their own and never runs.
class Townsperson : public NpcPlayer {
public:
    void SetCharacterStatus() override;

protected:
    virtual Outfit GetOutfit() const = 0;
    void BaseEquipmentSet(const NpcPlayerData& aNPCPlayerData) override;
    void SetRunAnimaionState(bool aRun, bool aWalkResult) override;
};

class Citizen final : public Townsperson {
    Outfit GetOutfit() const override;
};

class Noble final : public Townsperson {
    Outfit GetOutfit() const override;
};

// A slave who walks about empty-handed. No slave strings blows together.
class Slave_Move : public Townsperson {
public:
    void AnotherAnimationOn() override { AnotherAnimationOff(); }
    void AnotherAnimationOff() override;

protected:
    Outfit GetOutfit() const override;
};

// A slave who swings a tool, over and over.
class Slave : public Slave_Move {
protected:
    Outfit GetOutfit() const override;
    void AiUpdate() override;
};

// A working woman. Her combo window never closes, so she keeps to the follow-up blow, whose clip is her own.
class Slave_female final : public Slave {
public:
    void SetCharacterStatus() override;
    void AnotherAnimationOff() override;

private:
    Outfit GetOutfit() const override;
};

} // namespace tumble
