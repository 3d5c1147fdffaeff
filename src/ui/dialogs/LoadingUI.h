#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class UiImage;

// The spinner of the panel that shows while the game waits for the online services. It turns in real time.
class LoadingUI : public Component {
public:
    static void Describe(TypeBuilder<LoadingUI>& aType);

private:
    void OnFrame() override;

    // Degrees a second.
    float mSpeed = 500;
    Ref<UiImage> mIndicator;
    float mRotation = 0;
};

} // namespace tumble
