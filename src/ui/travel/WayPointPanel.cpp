/*
 * Turns a click on one camp of the list into travel, then asks for the last UI to be closed. The
 * owner of the list sets mWorldMap, which chooses between entering a place from the world map and
 * warping inside the field.
 */
#include "ui/travel/WayPointPanel.h"

#include "core/CommonObjectUtility.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"
#include "ui/UiObjectUtility.h"
#include "world/map/LocalPointControl.h"
#include "world/map/PlayerPointControl.h"
#include "world/scenes/BaseFieldSceneScript.h"

namespace tumble {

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
    // Without a token, or with one that stands on no place, nothing is entered, though OnClick
    // still closes the UI.
    if (lToken && lToken->mNowLocalPointControl) {
        // A scene name "Cave" and camp 2 give "Cave2".
        lToken->EnterLocalPlace(lToken->mNowLocalPointControl->m_strSceneName + std::to_string(mIndex));
    }
}

void WayPointPanel::WarpWayPoint(int aIndex)
{
    BaseFieldSceneScript::WarpWayPoint(aIndex);
}

} // namespace tumble
