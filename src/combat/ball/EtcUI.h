#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class UiText;

// The hours within the day, the minutes and the seconds of that many seconds, as "01:01:01".
std::string ClockText(double aSeconds);

// The HUD's clock, which races during a flight, and the count of the run's strikes.
class EtcUI final : public Component {
public:
    static void Describe(TypeBuilder<EtcUI>& aType);

private:
    void OnFrame() override;
    void ShowClock(float aPassingTime);

    Ref<UiText> mTimeText;
    Ref<Entity> mDigitalClockUI;
    Ref<UiText> mComboHit;
};

} // namespace tumble
