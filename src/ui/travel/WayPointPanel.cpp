#include "ui/travel/WayPointPanel.h"

#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "platform/objects/Scenes.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/objects/World.h"
#include "platform/ui/UiText.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventUtility.h"
#include "world/events/WayPointCampObject.h"
#include "world/map/LocalPointControl.h"
#include "world/map/PlayerPointControl.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {

namespace {

constexpr Vec3 kAboveCamp{0, 2, 0};
constexpr Vec3 kPlaceWithoutCamp{1, 1, 1};

Ref<Entity> FindCamp(int aIndex)
{
    for (const Ref<Entity>& lObject : World::FindAllWithTag(GlobalStatic::UI_TAG_WAY_POINT)) {
        if (const auto lCamp = lObject->GetComponent<WayPointCampObject>(); lCamp && lCamp->m_nCampIndex == aIndex) {
            return lObject;
        }
    }
    return {};
}

} // namespace

void WayPointPanel::Describe(TypeBuilder<WayPointPanel>& aType)
{
    aType.Field("mIndex", &WayPointPanel::mIndex)
        .Field("mPointNameText", &WayPointPanel::mPointNameText)
        .Method("OnClick", &WayPointPanel::OnClick);
}

void WayPointPanel::OnClick()
{
    mWorldMap ? GoSelectedWayPoint() : WarpWayPoint(mIndex);
    UiObjectUtility::Instance().CloseLastUI();
}

void WayPointPanel::GoSelectedWayPoint() const
{
    const Ref<PlayerPointControl> lToken = CommonObjectUtility::Instance().GetWorldMapPlayer();
    if (lToken && lToken->mNowLocalPointControl) {
        lToken->EnterLocalPlace(lToken->mNowLocalPointControl->m_strSceneName + std::to_string(mIndex));
    }
}

void WayPointPanel::WarpWayPoint(int aIndex)
{
    const Ref<Entity> lCamp = FindCamp(aIndex);
    if (lCamp) {
        PlayerDataManager::Instance().SaveLastWayPoint(Scenes::GetActiveName() + std::to_string(aIndex));
    }
    EventUtility::Instance().mCurrentFadeEventObject->MovePosWithFade(
        lCamp ? lCamp->GetPosition() + kAboveCamp : kPlaceWithoutCamp, false);
}

} // namespace tumble
