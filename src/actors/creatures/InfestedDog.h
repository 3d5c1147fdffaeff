#pragma once

#include "actors/creatures/FourLegsObjectBase.h"

namespace tumble {

// The wolf.
class InfestedDog final : public FourLegsObjectBase {
public:
    void SetBaseSprite() override;
};

} // namespace tumble
