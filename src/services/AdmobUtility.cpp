/*
 * Sets up the banner and the rewarded advertisement, and turns an earned reward into a spin of the
 * prize reel. InitilizeAD starts the client, whose answer creates both adverts. An earned reward
 * restarts the cool-down and raises a flag; OnFrame then pays it and stores the time.
 * LoadLastADPlayTime works out the rest of the cool-down from that stored time.
 */
#include "services/AdmobUtility.h"

#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "data/ConstStringsManager.h"
#include "platform/base/Strings.h"
#include "save/EncryptedPlayerPrefs.h"
#include "ui/UiObjectUtility.h"
#include "world/rules/Prompts.h"

namespace tumble {

// The client notifies only while the world lasts, and so does this manager: its handlers may hold `this`.

void AdmobUtility::InitilizeAD()
{
    Advertising::Get().Start([this] { OnClientReady(); });
}

void AdmobUtility::OnClientReady()
{
    // Uses the position chosen before the client was ready. SetBannerPosition does not move a
    // banner that exists.
    mBannerView = Advertising::Get().CreateBanner(mBannerUnitID, mAdPosition);
    Advertising::Get().SetConsent(true);
    mBannerView->Load();
    mAdPosition = BannerPosition::Top;
    // The banner stays hidden until a screen turns it on.
    ToggleBannerAD(false);
    SetupRewardedAd();
}

void AdmobUtility::ToggleBannerAD(bool aActive)
{
    if (mBannerView) {
        mBannerView->SetVisible(aActive);
    }
}

void AdmobUtility::SetupRewardedAd()
{
    RewardedAdvert::Notifications lHandlers;
    lHandlers.loaded = [] { LogManager::PushString("### OnRewardedAdLoaded event received"); };
    // The notification's name is bound here, and the client supplies the message.
    lHandlers.failedToLoad = std::bind_front(&AdmobUtility::OnRewardedAdFailed, this, "OnRewardedAdFailedToLoad");
    lHandlers.opening = [] { LogManager::PushString("### OnRewardedAdOpening event received"); };
    lHandlers.failedToShow = std::bind_front(&AdmobUtility::OnRewardedAdFailed, this, "OnRewardedAdFailedToShow");
    lHandlers.earnedReward = std::bind_front(&AdmobUtility::OnUserEarnedReward, this);
    lHandlers.closed = std::bind_front(&AdmobUtility::OnRewardedAdClosed, this);
    mRewardedAD = Advertising::Get().CreateRewarded(mRewardUnitID, std::move(lHandlers));
    mRewardedAD->Load();
}

void AdmobUtility::ShowRewardedAd()
{
    // A press while an advert is still loading replaces it with a new request. The state is then
    // asked again, and if the new one is not loaded either, nothing is shown.
    if (!mRewardedAD || !mRewardedAD->IsLoaded()) {
        SetupRewardedAd();
    }
    if (mRewardedAD->IsLoaded()) {
        mRewardedAD->Show();
    } else {
        LogManager::PushString("### ERROR - if (mRewardedAD.IsLoaded()) is finally false!");
    }
}

void AdmobUtility::OnRewardedAdFailed(const std::string& aNotification, const std::string& aMessage)
{
    LogManager::PushString(Format("### {0} event received with message: {1}", aNotification, aMessage));
    mGetRewardFlag = false;
    TellPlayer(ConstString("FailedToLoadAD"));
}

void AdmobUtility::OnUserEarnedReward(double aAmount, const std::string& aType)
{
    LogManager::PushString(Format("### OnUserEarnedReward event received for {0} {1}", aAmount, aType));
    // The cool-down starts when the reward is earned, not when the advert closes. Amount and type
    // are only logged.
    mADRemainSec = CONST_MAX_REMAIN;
    mGetRewardFlag = true;
}

void AdmobUtility::OnRewardedAdClosed()
{
    LogManager::PushString("### OnRewardedAdClosed event received");
    // Requests the next advert ahead of the next press.
    SetupRewardedAd();
}

void AdmobUtility::OnFrame()
{
    if (mGetRewardFlag) {
        OnGetReward();
    }
}

void AdmobUtility::OnGetReward()
{
    // Cleared first, so that one reward opens the reel once.
    mGetRewardFlag = false;
    SaveLastADPlayTime();
    UiObjectUtility::Instance().OpenRandomizeItem();
}

void AdmobUtility::SaveLastADPlayTime()
{
    mLastSaveTime = Clock::Now();
    EncryptedPlayerPrefs::SetStringCurrentSlot(GlobalStatic::SAVE_KEYWORD_AD_LAST_SAVE_TIME_, mLastSaveTime.Write());
}

void AdmobUtility::LoadLastADPlayTime()
{
    mLastStartTime = Clock::Now();
    const std::string lStored =
        EncryptedPlayerPrefs::GetStringCurrentSlot(GlobalStatic::SAVE_KEYWORD_AD_LAST_SAVE_TIME_);
    // A text that cannot be parsed counts as a reward 300 seconds ago, which leaves no cool-down.
    mLastSaveTime = DateTime::Parse(lStored).value_or(DateTime{mLastStartTime.seconds - CONST_MAX_REMAIN});
    // A reward 120 seconds ago leaves 180. If the clock was set back the difference is negative
    // and becomes 0, so the wait is at most the full 300.
    mPassingTime = std::clamp(mLastStartTime - mLastSaveTime, 0.0, CONST_MAX_REMAIN);
    mADRemainSec = CONST_MAX_REMAIN - mPassingTime;
    LogManager::PushString(Format("## mADRemainSec : {0}", mADRemainSec));
}

} // namespace tumble
