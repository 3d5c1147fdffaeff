/*
 * Watches the player's body after the launch, tints its glow by speed and closes the run once the
 * body lies still. The shot state in CommonGameEngine is shared with the HUD and guards the end:
 * IsGameOverCheck moves it to GAME_END, and while it stands there no second end is announced.
 * IsDownTo judges rest for both limits, the strict one that ends the run and the looser one that
 * lets the body collapse. The shot panel polls the looser test and calls KillDoll.
 */
#include "combat/ball/BallObject.h"

#include "actors/character/CharacterObject.h"
#include "actors/sensors/GroundChecker.h"
#include "combat/equipment/HandEquipControl.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/graphics/GraphicsUtility.h"
#include "data/ConstStringsManager.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/SpriteView.h"
#include "platform/graphics/TrailView.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/objects/World.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "ui/hud/NoticeMessage.h"
#include "world/events/EventUtility.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {
namespace {

// A reference, so that the end of the run can be written through it as well as read.
eSHOT_STATE& ShotState()
{
    return CommonGameEngine::Instance().mGameShotState;
}

} // namespace

void BallObject::Describe(TypeBuilder<BallObject>& aType)
{
    aType.Field("mColorEffect", &BallObject::mColorEffect)
        .Field("m_fFlightBounce", &BallObject::m_fFlightBounce)
        .Field("mTrail", &BallObject::mTrail)
        .Field("mUsingObject", &BallObject::mUsingObject);
}

void BallObject::OnFirstFrame()
{
    mRigidbody = GetComponent<Body>();
    mGroundChecker = GetEntity().GetComponentBelow<GroundChecker>();
    mColorEffectPointLight = GetPart<Light>(GetEntity().FindChild("ColorEffect"));
    // The last field may have been left in the middle of a flight.
    SetPeopleSolid(false);
}

void BallObject::SetPeopleSolid(bool aSolid)
{
    // This switches two whole layers and not this one body, so the setting outlives the ball.
    Physics::SetLayersCollide(GlobalStatic::COLLISION_LAYER_BALL, GlobalStatic::COLLISION_LAYER_NPC_ASSEMBLE_OBJECT,
                              aSolid);
}

void BallObject::OnFrame()
{
    // The check moves the state itself, so it answers true for one frame and the announcement is
    // not repeated.
    if (IsGameOverCheck()) {
        AnnounceEnd();
    }
    ColorUpdate();
}

bool BallObject::IsDownTo(float aHorizontalSpeed) const
{
    if (ShotState() != eSHOT_STATE::AFTER_SHOT || m_bLaunchPending) {
        return false;
    }
    // The vertical speed must be exactly 0, or a body that drops straight down would count as
    // lying still. At 0.05 along the ground it may collapse (limit 0.1), but the run goes on
    // (limit 0.005).
    return !mRigidbody ||
           (std::abs(mRigidbody->GetVelocity().x) <= aHorizontalSpeed && mRigidbody->GetVelocity().y == 0);
}

bool BallObject::IsGameOverCheck()
{
    if (!mAbsoluteGameOver && !IsDownTo(CONST_MIN_VEC_X)) {
        return false;
    }
    // Cleared before the state is looked at, so a request that comes after the end is used up and
    // cannot end the next run.
    mAbsoluteGameOver = false;
    mAbsoluteGameOverButton = false;
    // A second end would write a second record.
    if (ShotState() >= eSHOT_STATE::GAME_END) {
        return false;
    }
    ShotState() = eSHOT_STATE::GAME_END;
    SetPeopleSolid(false);
    TimeNormal();
    if (mRigidbody) {
        mRigidbody->SetVelocity({0, 0});
    }
    return true;
}

bool BallObject::IsAbsoluteGameOverCheck() const
{
    return mAbsoluteGameOverButton && IsDownTo(CONST_ABSOLUTE_GAME_OVER_BUTTON_MIN_VEC_X);
}

void BallObject::AnnounceEnd()
{
    constexpr int kFontSize = 40;
    constexpr float kGreyingSeconds = 2.5F;
    constexpr Vec2 kAt(0, -200);
    // The saying that opens the field may still be there after a short run.
    for (const Ref<NoticeMessage>& lNotice : World::FindAll<NoticeMessage>()) {
        // Told before the new notice opens, so that the new one is not among those found.
        lNotice->GiveWay(kAt);
    }
    UiObjectUtility::Instance().OpenNoticeMessage(colors::kWhite, kFontSize, ConstString("GameEnd"), kAt, nullptr,
                                                  {50, 100, 50}, eEVENT::SHOW_JOURNAL);
    mUsingObject->DisableRightTrailRenderInvoke();
    GraphicsUtility::Instance().ChangeScreenTone(colors::kWhite, colors::kGray, kGreyingSeconds);
    // The dead leave the list before the save, so a save that reads it no longer meets them.
    std::erase_if(CommonObjectUtility::Instance().mRealTimeSpwanObjectData,
                  [](const auto& aRecord) { return aRecord->mDied; });
    PlayerDataManager::Instance().SavePlayData();
}

void BallObject::KillDoll()
{
    // The trail goes out even if there is no body left whose velocity could be handed on.
    HideHandTrail();
    if (mRigidbody) {
        mUsingObject->KillRegDoll(mRigidbody->GetVelocity(), "", true);
    }
}

void BallObject::HideHandTrail()
{
    if (const Ref<HandEquipControl> lHand = mUsingObject->GetRightHandControl()) {
        lHand->SetTrailActive(false, eENCHANT_TYPE::NONE, false);
    }
}

void BallObject::ColorUpdate()
{
    constexpr float kGlowPerSpeed = 0.1F;
    constexpr float kRestingBrightness = 0.4F;
    constexpr float kLightPerGlow = 4;
    constexpr float kFaintestTrailGlow = 0.035F;
    if (!mRigidbody) {
        return;
    }
    const Vec2 lSpeed = glm::abs(mRigidbody->GetVelocity());
    // The two speeds are added, not combined into a length. A velocity of (3, -4) gives a glow of
    // 0.7, a brightness of 1.1 and a light of 2.8; at rest only the brightness of 0.4 stays, with
    // an alpha of 0.
    const float lGlow = (lSpeed.x + lSpeed.y) * kGlowPerSpeed;
    if (mColorEffect) {
        const float lBrightness = lGlow + kRestingBrightness;
        mColorEffect->color = {lBrightness, lBrightness, lBrightness, lGlow};
    }
    if (mColorEffectPointLight) {
        mColorEffectPointLight->intensity = ShotState() == eSHOT_STATE::BEFORE_SHOT ? 0 : kLightPerGlow * lGlow;
    }
    // A glow of 0.035 means that both speeds together make 0.35.
    if (lGlow < kFaintestTrailGlow && ShotState() >= eSHOT_STATE::AFTER_SHOT) {
        HideHandTrail();
    }
}

void BallObject::WarpPoint(Vec3 aPos)
{
    const Ref<FadeEventObject> lFade = EventUtility::Instance().GetFadeEventObject();
    if (lFade && lFade->m_eFadeState == eFADE_STATE::END_OUT) {
        lFade->BeginFade(eFADE_DIR::FADE_DIR_IN);
    }
    GetEntity().SetPosition(aPos);
}

} // namespace tumble
