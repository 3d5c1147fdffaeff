#pragma once

#include "platform/objects/Component.h"

#include <functional>

namespace tumble {

class UiText;

// The root of a local advertisement's template. Of the children of its `notices` object it shows one at a time.
class AdvertBoard : public Component {
public:
    static void Describe(TypeBuilder<AdvertBoard>& aType);

    // Counts round the notices.
    void ShowNotice(int aTurn);

private:
    Ref<Entity> m_Notices;
};

// A board that takes over the screen for a few seconds of real time. Meanwhile game time stands still and the game
// gets no keys. It removes itself when its time is up, or earlier when it is closed.
class AdvertScreen : public AdvertBoard {
public:
    static void Describe(TypeBuilder<AdvertScreen>& aType);

    void Close() { End(false); }

    std::function<void(bool aWatchedToEnd)> onEnd;

private:
    void OnEnable() override;
    void OnFrame() override;
    void End(bool aWatchedToEnd);

    float m_fSecondsLeft = 5;
    Ref<UiText> m_Countdown;
    float m_fGameTimeScale = 1;
};

} // namespace tumble
