/*
 * Runs the button that offers a rewarded advertisement. Each frame OnFrame lowers the cool-down
 * held by AdmobUtility and shows it as a clock, or shows the caption once it is over.
 * DoColorUpdate, a separate routine, sets the blink's colour and the caption flag that OnFrame
 * reads.
 */
#include "services/ADbutton.h"

#include "data/ConstStringsManager.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiButton.h"
#include "services/AdmobUtility.h"

namespace tumble {

void ADbutton::Describe(TypeBuilder<ADbutton>& aType)
{
    aType.Base<CommonButtonControl>().Field("mText", &ADbutton::mText).Method("OnADPlay", &ADbutton::OnADPlay);
}

void ADbutton::OnADPlay()
{
    AdmobUtility::Instance().ShowRewardedAd();
}

void ADbutton::OnFrame()
{
    double& lRemaining = AdmobUtility::Instance().mADRemainSec;
    const bool lIsReady = lRemaining <= 0;
    if (lIsReady) {
        lRemaining = 0;
        mText->SetText(m_bShowsCaption ? ConstString("GetRandomItemButton") : "");
    } else {
        // lIsReady was taken before this, so the button opens one frame after the count reaches
        // zero.
        lRemaining -= Time::RealDelta();
        ShowCoolDown(lRemaining);
    }
    // Hiding the HUD disables the icon and the button; what cannot be seen must not be pressed.
    GetComponent<UiButton>()->SetEnabled(lIsReady && mMainIcon->IsEnabled());
}

void ADbutton::ShowCoolDown(double aSeconds)
{
    const int lSeconds = TruncateToInt(aSeconds);
    // 3725 seconds show as 01:02:05.
    mText->SetText(Format("{0:00}:{1:00}:{2:00}", lSeconds / 3600, lSeconds / 60 % 60, lSeconds % 60));
    mText->GetEntity().SetActive(true);
    mMainIcon->SetColor(colors::kWhite);
}

Routine ADbutton::DoColorUpdate()
{
    std::size_t lStep = 0;
    while (mMainIcon) {
        if (AdmobUtility::Instance().mADRemainSec <= 0) {
            mMainIcon->SetColor(mColor.at(lStep));
            // The last step always has the caption: with five colours it shows at steps 1, 3 and
            // 4.
            m_bShowsCaption = lStep % 2 == 1 || lStep + 1 == mColor.size();
            lStep = (lStep + 1) % mColor.size();
        }
        co_await GameSeconds{0.5F};
    }
}

} // namespace tumble
