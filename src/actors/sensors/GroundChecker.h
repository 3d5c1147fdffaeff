#pragma once

#include "actors/sensors/ActorProbe.h"

namespace tumble {

// The feet: a solid edge that tells its actor when it stands, on what floor, and when it has landed.
class GroundChecker : public ActorProbe {
public:
    void LandChecking(const Entity& aTouched, bool aLand);
    // Ends an air stop.
    void SetNormal();
    bool IsTouching() const { return !mListContactObjects.IsEmpty(); }

private:
    void OnContactBegin(const Contact& aContact) override;
    void OnContactEnd(const Contact& aContact) override;
    void OnTriggerEnd(Collider& aOther) override;
    void Leave(const Entity& aTouched);

    ContactList mListContactObjects;
};

} // namespace tumble
