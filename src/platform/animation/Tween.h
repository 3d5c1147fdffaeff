#pragma once

#include "platform/animation/Ease.h"
#include "platform/objects/Component.h"

#include <functional>

namespace tumble {

struct TweenOptions {
    Ease ease = Ease::Out;
    // Starts over at its end, until it is stopped.
    bool loop = false;
    // Goes on while game time is slowed or frozen.
    bool realTime = false;
};

// Names a value on its way from one point to another. The tween runs whether or not this is kept, and ends with its
// target. Of two tweens that set the same thing, the later one has the last word in a frame.
//
//   Tween::Start(*lRect, lRect->GetSize(), lGoal, 0.5F, [lRect](Vec2 aSize) { lRect->SetSize(aSize); });
class Tween {
public:
    static Tween Start(Component& aTarget, Vec2 aFrom, Vec2 aTo, float aSeconds, std::function<void(Vec2)> aApply,
                       TweenOptions aOptions = {});

    // On a tween that has ended these do nothing.
    void Pause() const;
    void Resume() const;
    void Stop() const;
    // Neither paused nor ended.
    bool IsPlaying() const;

private:
    std::uint64_t m_nId = 0;
};

} // namespace tumble
