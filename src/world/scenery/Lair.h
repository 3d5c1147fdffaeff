#pragma once

#include "platform/objects/Component.h"

namespace tumble {

// A trigger that switches a creature on when the player first enters. A boss makes for the player from any distance,
// and would have left its place long before they met.
class Lair : public Component {
public:
    static void Describe(TypeBuilder<Lair>& aType);

    Ref<Entity> m_Sleeper;

private:
    void OnTriggerBegin(Collider& aOther) override;
};

} // namespace tumble
