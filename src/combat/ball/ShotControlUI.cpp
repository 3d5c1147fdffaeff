/*
 * Runs the two presses of the shot button and the meter between them. Shot arms or releases
 * according to the shared shot state, which this panel itself moves only from BEFORE_SHOT to
 * SHOT_READY. While armed, each frame moves the marker and turns its place into spin and impact,
 * and Release hands the last reading to the ball. The same frame update fits the bar to the force
 * panel, animates the perfect line and looks after the button that appears when the body may
 * collapse.
 */
#include "combat/ball/ShotControlUI.h"

#include "actors/player/PlayerBase.h"
#include "combat/ball/BallObject.h"
#include "combat/ball/MainControlUI.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/resources/ResourceLoader.h"
#include "data/ConstStringsManager.h"
#include "data/items/ItemBase.h"
#include "menus/library/Library.h"
#include "platform/animation/Tween.h"
#include "platform/base/Strings.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/objects/World.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiControl.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventUtility.h"

namespace tumble {
namespace {

// Measured in widths of the bar: at 0.6 a second, the way from one end to the other takes about
// 1.67 seconds.
constexpr float kMarkerReach = 0.5F;
constexpr float kMarkerSpeed = 0.6F;
// In perfect mode an impact from here on is made perfect.
constexpr float kForgivenImpact = 0.9F;

void Refuse(std::string_view aReason)
{
    UiObjectUtility::Instance().OpenOkPopup(aReason, ConstString("Ok"), eEVENT::NONE, false, {}, true);
}

} // namespace

void ShotControlUI::Describe(TypeBuilder<ShotControlUI>& aType)
{
    aType.Field("mShotIconImage", &ShotControlUI::mShotIconImage)
        .Field("mGuageBackBar", &ShotControlUI::mGuageBackBar)
        .Field("mMovingRatioLine", &ShotControlUI::mMovingRatioLine)
        .Field("mMovingRatio", &ShotControlUI::mMovingRatio)
        .Field("mSpinRatioText", &ShotControlUI::mSpinRatioText)
        .Field("mImpactRatioText", &ShotControlUI::mImpactRatioText)
        .Field("mPerfectModeParticle", &ShotControlUI::mPerfectModeParticle)
        .Method("Shot", &ShotControlUI::Shot);
}

void ShotControlUI::OnEnable()
{
    mIsPerfectMode = false;
    mPerfectModeParticle->Stop();
    mRatio = 0;
    // The meter never reads spin 1 with impact 0; the pair stands until Arm takes a first reading.
    mSpinRatio = 1;
    mImpactRatio = 0;
    PlaceMarker();
    mMovingRatio->GetEntity().SetActive(false);
}

void ShotControlUI::OnFrame()
{
    UpdatemMovingRatio();
    if (!mBallObject) {
        mBallObject = EventUtility::Instance().mCurrentBallObject;
    }
    // The search repeats each frame until the button turns up. It is hidden at once, and the kept
    // reference is what shows it again later.
    if (!mBallLifeOverButton) {
        mBallLifeOverButton = World::Find(GlobalStatic::UI_IN_GAME_BALL_LIFE_END_BUTTON);
        if (mBallLifeOverButton) {
            mBallLifeOverButton->SetActive(false);
        }
    }
    if (mBallObject && mBallLifeOverButton) {
        LifeOverUpdate();
    }
    BackBarUpdate();
}

void ShotControlUI::Shot()
{
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    const eSHOT_STATE lState = CommonGameEngine::Instance().mGameShotState;
    // Both refusals come before the state is looked at, so they stop the second press as well as
    // the first.
    if (std::ssize(EventUtility::Instance().mListLibraryData) >= Library::CONST_MAX_COUNT) {
        Refuse(Format(ConstString("LibraryMaxCount"), Library::CONST_MAX_COUNT));
    } else if (!lPlayer || !lPlayer->Equipment(eEQUIPMENT_SLOT_TYPE::RIGHT_HAND)->IsEquip()) {
        Refuse(ConstString("NotEquipted"));
    } else if (lState == eSHOT_STATE::BEFORE_SHOT) {
        Arm();
        lPlayer->DoChangeStance();
    } else if (lState == eSHOT_STATE::SHOT_READY && mIsMoveRatioSystem) {
        // Release clears mIsMoveRatioSystem while the state may still be SHOT_READY, so a further
        // press neither asks for another swing nor alters the reading.
        lPlayer->RequestLaunchSwing();
        Release();
    }
}

void ShotControlUI::Arm()
{
    mIsMoveRatioSystem = true;
    CommonGameEngine::Instance().mGameShotState = eSHOT_STATE::SHOT_READY;
    mShotIconImage->SetSprite(ResourceLoader::Instance().LoadFromAsset<Sprite>("Game/Gui/UIParts/ShotButton_ready"));
    UiObjectUtility::Instance().SetUIshow(false);
    // The sliders lock now, so that the player cannot change the force while the marker runs.
    if (const Ref<MainControlUI> lPanel = UiObjectUtility::Instance().GetMainUIControl()) {
        lPanel->DisableUIs();
    }
    ShowReading(ReadMeter(mRatio));
}

void ShotControlUI::Release()
{
    mShotIconImage->SetSprite(ResourceLoader::Instance().LoadFromAsset<Sprite>("Game/Gui/UIParts/ShotButton_shot"));
    mIsMoveRatioSystem = false;
    // A marker at 0.08 reads impact 0.92, so it is moved to the centre and the mode is spent. At
    // 0.12 the impact is 0.88: the reading stands, and so does the mode.
    if (mIsPerfectMode && mImpactRatio >= kForgivenImpact) {
        mIsPerfectMode = false;
        mRatio = 0;
        ShowReading(ReadMeter(mRatio));
        PlaceMarker();
    }
    // Comes after the correction, so that the ball gets the forgiven values.
    if (mBallObject) {
        mBallObject->SetBallPhysicsInfo(mSpinRatio, mImpactRatio);
    }
}

void ShotControlUI::DisableUIs()
{
    GetComponent<UiControl>()->SetInteractable(false);
}

void ShotControlUI::UpdatemMovingRatio()
{
    if (mIsMoveRatioSystem) {
        mMovingRatio->GetEntity().SetActive(true);
        if (CommonGameEngine::Instance().mGameShotState <= eSHOT_STATE::SHOT_READY) {
            SweepMarker();
        }
        // Placed even when the sweep has ended, because the offset depends on the width of the
        // bar, which can still change.
        PlaceMarker();
    }
    PerfectLineUpdate();
}

void ShotControlUI::SweepMarker()
{
    // The direction follows from the side and is not flipped. A marker that overshot to 0.503 and
    // is still at 0.501 after a short frame would otherwise turn outward again.
    if (std::abs(mRatio) >= kMarkerReach) {
        mPingPongValueState = mRatio > 0;
    }
    mRatio += (mPingPongValueState ? -kMarkerSpeed : kMarkerSpeed) * Time::RealDelta();
    ShowReading(ReadMeter(mRatio));
}

void ShotControlUI::ShowReading(MeterReading aReading)
{
    mSpinRatio = aReading.spin;
    mImpactRatio = aReading.impact;
    mSpinRatioText->SetText(PercentText("Spin", mSpinRatio));
    mImpactRatioText->SetText(PercentText("Impact", mImpactRatio));
}

void ShotControlUI::PlaceMarker()
{
    // On a bar 200 wide, a ratio of 0.5 puts the marker at 100.
    mMovingRatio->SetAnchoredPosition({mRatio * mGuageBackBar->GetSize().x, mGuageBackBar->GetAnchoredPosition().y});
}

void ShotControlUI::PerfectLineUpdate()
{
    constexpr float kGrowingSeconds = 0.5F;
    const float lGoal = mIsPerfectMode ? CONST_BONUS_PERPEFCT_LINE_WIDTH : CONST_PERPEFCT_LINE_WIDTH;
    // A tween starts only when the goal changes; otherwise each frame would start a new one from
    // the present width.
    if (std::exchange(m_fLineGoal, lGoal) != lGoal) {
        const Vec2 lSize = mMovingRatioLine->GetSize();
        Tween::Start(*mMovingRatioLine, lSize, {lGoal, lSize.y}, kGrowingSeconds,
                     [lLine = mMovingRatioLine](Vec2 aSize) { lLine->SetSize(aSize); });
    }
    // Compared with what the effect is doing, so an effect that runs out while the mode lasts is
    // started again.
    if (mIsPerfectMode != mPerfectModeParticle->IsPlaying()) {
        mIsPerfectMode ? mPerfectModeParticle->Play() : mPerfectModeParticle->Stop();
    }
}

void ShotControlUI::LifeOverUpdate()
{
    const eSHOT_STATE lState = CommonGameEngine::Instance().mGameShotState;
    const bool lIsShown = mBallLifeOverButton->IsActiveSelf();
    // The collapse hangs on the button being hidden, so it happens once and not on each frame
    // after the body has slowed.
    if (!lIsShown && (mBallObject->IsAbsoluteGameOverCheck() || lState == eSHOT_STATE::GAME_END)) {
        mBallLifeOverButton->SetActive(true);
        mBallObject->KillDoll();
    }
    // A test of its own, so that a button shown by the end of the run is already dead in that same
    // frame. It can be pressed again once the state is back at BEFORE_SHOT.
    if (lState == eSHOT_STATE::GAME_END) {
        mBallLifeOverButton->GetComponent<UiControl>()->SetInteractable(false);
    } else if (lState == eSHOT_STATE::BEFORE_SHOT && lIsShown) {
        mBallLifeOverButton->SetActive(false);
        mBallLifeOverButton->GetComponent<UiControl>()->SetInteractable(true);
    }
}

// The harder the shot, the longer the bar, and so the faster the marker runs over it.
void ShotControlUI::BackBarUpdate()
{
    if (const Ref<MainControlUI> lPanel = UiObjectUtility::Instance().GetMainUIControl()) {
        const auto [lX, lY] = lPanel->GetForceValue();
        // Ratios of 0.9 and 0.6 make the bar 300 wide; 0.3 and 0.4 stay below 1 and leave it at
        // 200.
        mGuageBackBar->SetWidth(std::max(lX + lY, 1.0F) * CONST_MIN_GUAGE_X_SIZE);
    }
}

} // namespace tumble
