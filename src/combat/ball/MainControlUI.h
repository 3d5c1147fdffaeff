#pragma once

#include "platform/objects/Component.h"

#include <array>

namespace tumble {

class BallObject;
class UiImage;
class UiSlider;
class UiText;

// The text of that key with the ratio in it, as a percentage with one decimal.
std::string PercentText(std::string_view aTextKey, float aRatio);

// The force panel of the HUD: two sliders for how hard the shot goes forward and upward. They lock once it is armed.
class MainControlUI final : public Component {
public:
    static void Describe(TypeBuilder<MainControlUI>& aType);

    void HideLockIcon() { SetLocked(false); }
    void ShowLockIcon() { SetLocked(true); }
    void OnChangeValue();
    void SetUpUIData();
    // The horizontal and the vertical ratio. Asking also hands them to the ball.
    std::array<float, 2> GetForceValue();
    void DisableUIs();
    // A template may bind these; the game has neither a console nor cheats.
    void OpenConsole() {}
    void OpenCheat() {}

private:
    void OnFirstFrame() override { HideLockIcon(); }
    void SetLocked(bool aLocked);

    Ref<UiSlider> mForceSliderX;
    Ref<UiSlider> mForceSliderY;
    Ref<UiImage> mFillX;
    Ref<UiImage> mFillY;
    Ref<BallObject> mBallObject;
    Ref<UiText> mValueTextX;
    Ref<UiText> mValueTextY;
    Ref<Entity> mLockIconX;
    Ref<Entity> mLockIconY;
    Ref<Entity> mArrowX;
    Ref<Entity> mArrowY;
};

} // namespace tumble
