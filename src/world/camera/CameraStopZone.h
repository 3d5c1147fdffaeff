#pragma once

#include "platform/objects/Component.h"

namespace tumble {

// A trigger in which the camera stops following the player sideways.
class CameraStopZone : public Component {
public:
    static void Describe(TypeBuilder<CameraStopZone>& aType);

    // Leaving the zone does not release the camera.
    bool m_bStopOnly = false;

private:
    void OnTriggerBegin(Collider& aOther) override;
    void OnTriggerEnd(Collider& aOther) override;
};

} // namespace tumble
