#pragma once

#include "actors/sensors/ActorProbe.h"

namespace tumble {

// A trigger before the chest that tells its actor who stands within a finisher's reach.
class ForwardChecker : public ActorProbe {
private:
    void OnTriggerBegin(Collider& aOther) override;
    void OnTriggerEnd(Collider& aOther) override;
};

} // namespace tumble
