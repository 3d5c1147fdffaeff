/*
 * Turns the fraction of time passed into the fraction of a change made, with every curve giving 0
 * at 0 and 1 at 1.
 */
#include "platform/animation/Ease.h"

namespace tumble {

float Eased(Ease aEase, float aFraction)
{
    constexpr float kOvershoot = 1.7F;
    const float lLeft = 1 - aFraction;
    switch (aEase) {
    case Ease::In:
        return aFraction * aFraction;
    case Ease::Out:
        return 1 - lLeft * lLeft;
    case Ease::InOut:
        return aFraction * aFraction * (3 - 2 * aFraction);
    case Ease::Back:
        // Runs past the goal and returns: 0.5 gives about 1.09.
        return 1 + lLeft * lLeft * (kOvershoot - (kOvershoot + 1) * lLeft);
    case Ease::Step:
        return aFraction < 1 ? 0 : 1;
    case Ease::Linear:
        break;
    }
    return aFraction;
}

} // namespace tumble
