/*
 * Counts frame time up to aliveTime, setting alpha from the curve, then destroys the entity.
 */
#include "core/sprites/KillSpriteAfterTime.h"

#include "platform/graphics/SpriteView.h"

namespace tumble {

void KillSpriteAfterTime::OnFrame()
{
    // Also keeps the divisor below above zero.
    if (aliveTime <= 0) {
        return;
    }
    if (timer >= aliveTime) {
        GetEntity().Destroy();
    }
    if (fadeAway) {
        sr->color.a = fadeCurve.At(timer / aliveTime);
    }
    timer += Time::Delta();
}

} // namespace tumble
