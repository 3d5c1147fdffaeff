#pragma once

#include "actors/creatures/Infested.h"

namespace tumble {

// A wicked past life, reborn sick. It is as strong as that life was wicked, and attacks everybody.
class InfestedCitizen_Reborn final : public Infested<NpcPlayer_Reborn> {
public:
    void SetCharacterStatus() override;
    void SetTarget(Ref<BaseObject> aTarget) override;
};

} // namespace tumble
