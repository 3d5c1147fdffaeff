#pragma once

#include "platform/objects/Component.h"

namespace tumble {

// The volume of a ladder. It tells the characters within it that there is something to climb.
class LadderObject final : public Component {
private:
    void OnContactBegin(const Contact& aContact) override;
    void OnContactEnd(const Contact& aContact) override;
    void OnTriggerBegin(Collider& aOther) override;
    void OnTriggerEnd(Collider& aOther) override;
};

} // namespace tumble
