/*
 * Turns the two sliders into the ratios of the shot and shows them as texts and colours. A change
 * runs through SetUpUIData to GetForceValue, which passes the sliders' values to the ball and
 * brings back what the ball stored, so the panel shows the stored ratios and not the raw
 * positions.
 */
#include "combat/ball/MainControlUI.h"

#include "combat/ball/BallObject.h"
#include "data/ConstStringsManager.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiSlider.h"
#include "world/events/EventUtility.h"

namespace tumble {
namespace {

// The fill turns from blue to red as the force grows.
void ShowForce(float aRatio, std::string_view aTextKey, UiText& aText, UiImage& aFill)
{
    aText.SetText(PercentText(aTextKey, aRatio));
    // A ratio of 0.75 gives red 0.75 and blue 0.25, beside a text with 75.0 in it.
    aFill.SetColor({aRatio, 0.2F, 1 - aRatio, 0.5F});
}

} // namespace

std::string PercentText(std::string_view aTextKey, float aRatio)
{
    return Format(ConstString(aTextKey), ToText(aRatio * 100, "F1"));
}

void MainControlUI::Describe(TypeBuilder<MainControlUI>& aType)
{
    aType.Field("mForceSliderX", &MainControlUI::mForceSliderX)
        .Field("mForceSliderY", &MainControlUI::mForceSliderY)
        .Field("mFillX", &MainControlUI::mFillX)
        .Field("mFillY", &MainControlUI::mFillY)
        .Field("mValueTextX", &MainControlUI::mValueTextX)
        .Field("mValueTextY", &MainControlUI::mValueTextY)
        .Field("mLockIconX", &MainControlUI::mLockIconX)
        .Field("mLockIconY", &MainControlUI::mLockIconY)
        .Field("mArrowX", &MainControlUI::mArrowX)
        .Field("mArrowY", &MainControlUI::mArrowY)
        .Method("OnChangeValue", &MainControlUI::OnChangeValue)
        .Method("OpenConsole", &MainControlUI::OpenConsole)
        .Method("OpenCheat", &MainControlUI::OpenCheat);
}

// Swaps the icons only; whether the sliders can be moved is set in DisableUIs.
void MainControlUI::SetLocked(bool aLocked)
{
    mLockIconX->SetActive(aLocked);
    mLockIconY->SetActive(aLocked);
    mArrowX->SetActive(!aLocked);
    mArrowY->SetActive(!aLocked);
}

void MainControlUI::OnChangeValue()
{
    if (!mBallObject) {
        // Looked up on the first change and then kept, as the ball may not exist when the panel is
        // made.
        mBallObject = EventUtility::Instance().mCurrentBallObject;
    }
    SetUpUIData();
}

void MainControlUI::SetUpUIData()
{
    const auto [lX, lY] = GetForceValue();
    ShowForce(lX, "HorizontalPower", *mValueTextX, *mFillX);
    ShowForce(lY, "VerticalPower", *mValueTextY, *mFillY);
}

std::array<float, 2> MainControlUI::GetForceValue()
{
    if (!mForceSliderX || !mForceSliderY || !mBallObject) {
        // Until OnChangeValue has found a ball, the answer is half and half, wherever the sliders
        // stand, and nothing is stored.
        return {0.5F, 0.5F};
    }
    return mBallObject->ReserveForceValue(mForceSliderX->GetValue(), mForceSliderY->GetValue());
}

void MainControlUI::DisableUIs()
{
    mForceSliderX->SetInteractable(false);
    mForceSliderY->SetInteractable(false);
    ShowLockIcon();
}

} // namespace tumble
