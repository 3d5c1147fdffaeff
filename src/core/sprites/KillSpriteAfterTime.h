#pragma once

#include "platform/graphics/Ramp.h"
#include "platform/objects/Component.h"

namespace tumble {

class SpriteView;

// Fades one copy of a sprite trail, and removes it when its time is up. Without a time it stays for ever.
class KillSpriteAfterTime : public Component {
public:
    float aliveTime = 0;
    bool fadeAway = false;
    Ramp<float> fadeCurve;
    Ref<SpriteView> sr;

private:
    void OnFrame() override;

    float timer = 0;
};

} // namespace tumble
