#pragma once

#include "actors/sensors/ActorProbe.h"

namespace tumble {

// A trigger above the head that tells its actor of ground overhead.
class TopCollChecker : public ActorProbe {
private:
    void OnTriggerBegin(Collider& aOther) override { SetHitTopBlock(aOther, true); }
    void OnTriggerEnd(Collider& aOther) override { SetHitTopBlock(aOther, false); }
    void SetHitTopBlock(const Collider& aTouched, bool aHit);
};

} // namespace tumble
