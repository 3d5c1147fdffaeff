/*
 * Turns the keys and buttons of the world map screen into orders for the token. The direction,
 * press and cancel keys just set a flag on PlayerPointControl, which its WorldMapActionUpdate
 * later consumes; GotoTravelOrEnter acts on the token at once. The back button opens the settings.
 */
#include "world/map/WorldMapInputBase.h"

#include "core/CommonObjectUtility.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"
#include "ui/UiObjectUtility.h"
#include "ui/travel/WorldMapPlayerInfoBase.h"
#include "world/events/EventUtility.h"
#include "world/map/LocalPointControl.h"
#include "world/map/PlayerPointControl.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {

namespace {

// Sets the flag behind the given member pointer. The answer is true even when there is no token to
// receive it, so the key handlers report the same result either way.
bool Request(bool PlayerPointControl::*aRequest)
{
    if (const Ref<PlayerPointControl> lToken = CommonObjectUtility::Instance().GetWorldMapPlayer()) {
        (*lToken).*aRequest = true;
    }
    return true;
}

} // namespace

void WorldMapInputBase::Describe(TypeBuilder<WorldMapInputBase>& aType)
{
    aType.Base<UIBase>()
        .Field("m_WorldMapPlayerInfoPanel", &WorldMapInputBase::m_WorldMapPlayerInfoPanel)
        .Field("m_TravleButtonText", &WorldMapInputBase::m_TravleButtonText)
        .Method("DoOpenSetting", &WorldMapInputBase::DoOpenSetting)
        .Method("GotoTravelOrEnter", &WorldMapInputBase::GotoTravelOrEnter);
}

void WorldMapInputBase::OnFadeInStart()
{
    UIBase::OnFadeInStart();
    m_WorldMapPlayerInfoPanel->DataInit();
}

void WorldMapInputBase::OnExit()
{
    UIBase::OnExit();
    // LabelTravelButton goes through this reference, so it must not keep pointing at a screen that
    // has closed.
    UiObjectUtility::Instance().mWorldMapInputBase = nullptr;
}

void WorldMapInputBase::DoOpenSetting()
{
    UiObjectUtility::Instance().OpenSettingPopup(true);
}

void WorldMapInputBase::GotoTravelOrEnter()
{
    const Ref<PlayerPointControl> lToken = CommonObjectUtility::Instance().GetWorldMapPlayer();
    // This path bypasses the token's flags and its TakesInput test, so walking and fading are
    // checked here; a call during either is dropped, not kept for later.
    if (!lToken || lToken->mIsMoveToDest || EventUtility::Instance().mCurrentFadeEventObject->IsFading()) {
        return;
    }
    if (lToken->mSelectedLocalPointControl) {
        lToken->GotoDestination();
    } else if (lToken->mNowLocalPointControl) {
        lToken->QuestionEnterLocalPlace();
    }
}

bool WorldMapInputBase::OnBackButton()
{
    DoOpenSetting();
    return true;
}

bool WorldMapInputBase::OnLeftHandButton()
{
    return Request(&PlayerPointControl::m_bDoPress);
}

bool WorldMapInputBase::OnRightHandButton()
{
    return Request(&PlayerPointControl::m_bDoCancel);
}

bool WorldMapInputBase::OnDirLeftButton()
{
    return Request(&PlayerPointControl::mIsDoLeftLine);
}

bool WorldMapInputBase::OnDirRightButton()
{
    return Request(&PlayerPointControl::mIsDoRightLine);
}

bool WorldMapInputBase::OnDirUpButton()
{
    return Request(&PlayerPointControl::mIsDoUpLine);
}

bool WorldMapInputBase::OnDirDownButton()
{
    return Request(&PlayerPointControl::mIsDoDownLine);
}

} // namespace tumble
