#pragma once

#include "actors/creatures/Infested.h"

namespace tumble {

// A man or woman of the towns whom the sickness has taken.
class InfestedCitizen : public Infested<NpcPlayer> {
public:
    void SetCharacterStatus() override;

protected:
    void BaseEquipmentSet(const NpcPlayerData& aNPCPlayerData) override;
};

} // namespace tumble
