#pragma once

#include <cstdint>

namespace tumble {

// The time of the running frame, in seconds. Game time is real time multiplied by the time scale.
class Time {
public:
    static constexpr float kFrameLength = 1.0F / 60.0F;
    static constexpr float kPhysicsStep = 0.02F;

    // Game time since the last frame; within a physics step, the length of a step.
    static float Delta() { return sState.inPhysicsStep ? kPhysicsStep : sState.delta; }
    static float RealDelta() { return sState.realDelta; }
    static double Now() { return sState.now; }
    static double RealNow() { return sState.realNow; }
    static std::int64_t Frame() { return sState.frame; }
    // How far game time has gone from the last physics step toward the next, 0 to 1.
    static float StepFraction() { return float(sState.unstepped / kPhysicsStep); }

    static float GetScale() { return sState.scale; }
    // Takes effect with the next frame.
    static void SetScale(float aScale) { sState.scale = aScale > 0 ? aScale : 0; }

    static int GetTargetFrameRate() { return sState.targetFrameRate; }
    static void SetTargetFrameRate(int aRate) { sState.targetFrameRate = aRate; }

private:
    friend class World;

    struct State {
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
        double now = 0;
        double realNow = 0;
        double unstepped = 0;
        std::int64_t frame = 0;
        int targetFrameRate = 60;
        bool inPhysicsStep = false;
    };
    static State sState;
};

} // namespace tumble
