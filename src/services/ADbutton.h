#pragma once

#include "ui/hud/CommonButtonControl.h"

namespace tumble {

class UiText;

// The HUD's offer of a rewarded advertisement. It counts the cool-down down, and blinks once that is over.
class ADbutton : public CommonButtonControl {
public:
    static void Describe(TypeBuilder<ADbutton>& aType);

    void OnADPlay();

    // The cool-down, or the blinking caption.
    Ref<UiText> mText;

private:
    void OnFrame() override;
    Routine DoColorUpdate() override;
    void ShowCoolDown(double aSeconds);

    // Whether the blink is at its caption, which is shown in the language of the moment.
    bool m_bShowsCaption = false;
};

} // namespace tumble
