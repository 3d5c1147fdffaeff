#pragma once

#include "core/SingleTon.h"

namespace tumble {

// The day clock. It starts from the device's time at every scene load, races while the ball is in its first flight,
// and lights and tints the field by the hour.
class TimeCycleUtility : public SingleTon<TimeCycleUtility> {
public:
    void SetTime();
    void ChangeTime();
    void SetBgColorUpdate(Color aColor) const;

    // Seconds since midnight.
    float mOneDayCycleSec = 0;
    int mDays = 0;
    // From 0 at midnight to 2 and 1.3 at noon.
    float mIntensity = 0;
    float mAlphaCycle = 0;
    float mCloudAlphaCycle = 0;
    Color mFogDay{1, 1, 1, 1};
    Color mFogNight{1, 1, 1, 0};
    float mOneSecSpeed = 1;

private:
    void OnFrame() override { ChangeTime(); }
    void AdvanceClock();
    void UpdateFactors();
    void UpdateLights() const;

    // What the clock has gained that is too little for a float of its size to show yet.
    double m_fCarry = 0;
};

} // namespace tumble
