/*
 * Refreshes the clock and the strike counter each frame from the current ball, the shot state and
 * the player's clock setting. It keeps no values between frames.
 */
#include "combat/ball/EtcUI.h"

#include "combat/ball/BallObject.h"
#include "core/CommonGameEngine.h"
#include "data/ConstStringsManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"
#include "save/PlayerDataManager.h"
#include "world/events/EventUtility.h"

namespace tumble {

std::string ClockText(double aSeconds)
{
    return DateTime{aSeconds}.Write("HH:mm:ss");
}

void EtcUI::Describe(TypeBuilder<EtcUI>& aType)
{
    aType.Field("mTimeText", &EtcUI::mTimeText)
        .Field("mDigitalClockUI", &EtcUI::mDigitalClockUI)
        .Field("mComboHit", &EtcUI::mComboHit);
}

void EtcUI::OnFrame()
{
    const Ref<BallObject> lBall = EventUtility::Instance().mCurrentBallObject;
    if (!lBall || CommonGameEngine::Instance().mGameShotState == eSHOT_STATE::GAME_END) {
        // Only the counter goes away here; the clock keeps the last text it was given.
        mComboHit->GetEntity().SetActive(false);
        return;
    }
    ShowClock(lBall->mPassingTime);
    // A single strike is no combo, so the counter first appears at 2.
    mComboHit->GetEntity().SetActive(lBall->mCombo > 1);
    if (lBall->mCombo > 1) {
        mComboHit->SetText(Format(ConstString("ComboHit"), lBall->mCombo));
    }
}

void EtcUI::ShowClock(float aPassingTime)
{
    const eTIME_UI lKind = PlayerDataManager::Instance().m_SettingData.mTimeUIType;
    mDigitalClockUI->SetActive(lKind != eTIME_UI::TIME_UI_NONE);
    if (lKind != eTIME_UI::TIME_UI_NONE) {
        // At 23:00 with two hours passed the sum is 90000 seconds, which reads 01:00:00, as whole
        // days drop out.
        mTimeText->SetText(
            ClockText(aPassingTime + (lKind == eTIME_UI::NOW_PASSING_TIME ? Clock::Now().SecondsOfDay() : 0)));
    }
}

} // namespace tumble
