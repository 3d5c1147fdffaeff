#pragma once

#include "platform/objects/Component.h"
#include "world/events/GameEvent.h"

namespace tumble {

// A zone or a wall that posts its event whenever a body that can be shot as the ball touches it.
class EventCollider : public Component {
public:
    static void Describe(TypeBuilder<EventCollider>& aType);

    eEVENT m_eEvent = eEVENT::NONE;
    EventStrings mEventStrings;

private:
    void OnTriggerBegin(Collider& aOther) override;
    void OnContactBegin(const Contact& aContact) override;

    void Fire(Entity& aToucher) const;
};

} // namespace tumble
