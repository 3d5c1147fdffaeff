#pragma once

#include "core/SingleTon.h"
#include "platform/base/Clock.h"
#include "platform/online/Advertising.h"

namespace tumble {

// The game's advertisements: a banner that some screens show, and a rewarded one that pays a spin of the prize reel.
// After each reward a cool-down runs, which is kept per save slot and survives a restart.
class AdmobUtility : public SingleTon<AdmobUtility> {
public:
    static constexpr double CONST_MAX_REMAIN = 300;

    void InitilizeAD();

    // Nothing happens before the banner exists.
    void ToggleBannerAD(bool aActive);
    void SetBannerPosition(BannerPosition aPosition) { mAdPosition = aPosition; }
    void DestroyAD() { mBannerView.reset(); }

    void SetupRewardedAd();
    void ShowRewardedAd();
    void OnGetReward();
    void SaveLastADPlayTime();
    void LoadLastADPlayTime();

    // What the client is asked to show.
    std::string mBannerUnitID = "Game/Gui/Adverts/Banner";
    std::string mRewardUnitID = "Game/Gui/Adverts/Rewarded";
    // The seconds of cool-down left. The HUD's button counts them down.
    double mADRemainSec = CONST_MAX_REMAIN;
    // When the cool-down was last restored; DateTime{} until then.
    DateTime mLastStartTime;

private:
    void OnFrame() override;
    void OnClientReady();
    void OnRewardedAdFailed(const std::string& aNotification, const std::string& aMessage);
    void OnUserEarnedReward(double aAmount, const std::string& aType);
    void OnRewardedAdClosed();

    std::shared_ptr<BannerAdvert> mBannerView;
    std::shared_ptr<RewardedAdvert> mRewardedAD;
    BannerPosition mAdPosition = BannerPosition::Top;
    DateTime mLastSaveTime;
    double mPassingTime = 0;
    // A reward waits for the next frame.
    bool mGetRewardFlag = false;
};

} // namespace tumble
