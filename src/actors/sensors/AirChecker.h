#pragma once

#include "actors/sensors/ActorProbe.h"

namespace tumble {

// A trigger that reaches a little below the feet, so that a bump in the road does not count as being in the air.
class AirChecker : public ActorProbe {
public:
    void AirChecking(const Collider& aTouched, bool aAir);

private:
    void OnTriggerBegin(Collider& aOther) override;
    void OnTriggerEnd(Collider& aOther) override;

    ContactList mListContactObjects;
};

} // namespace tumble
