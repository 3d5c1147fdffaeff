#pragma once

#include "combat/bullets/BaseLaserMissile.h"

namespace tumble {

// A beam whose end travels forward, striking all the while, until it has covered its range or, unless it pierces, has
// hit somebody.
class BaseMovingLaserMissile : public BaseLaserMissile {
public:
    void OnStartBullet() override;
    void MovingUpdate() override;
};

} // namespace tumble
