#pragma once

#include "platform/objects/Entity.h"

// What boxes, coins and the ball share when gold changes hands.
namespace tumble {

inline constexpr Color kGoldTextColor{1, 1, 0.5F, 1};

// Only the player picks up gold, on foot or as the ball.
bool TakesGold(const Entity& aObject);
// Floats the amount up from there, with the sound of coins.
void ShowGoldFound(int aAmount, Vec3 aPosition);

} // namespace tumble
