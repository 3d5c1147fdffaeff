/*
 * Fills the camp rows for one place and passes the player's choice on to a row. Init has to run
 * for each place that is shown: it labels the rows, shows those whose camp burns in the save, and
 * picks the row to select first. OnEnterButton invokes the selected object, while
 * OnGotoSelectedPoint goes straight to the world-map route of the selected row.
 */
#include "ui/travel/WayPointsBase.h"

#include "data/ConstStringsManager.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiControl.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "ui/travel/WayPointPanel.h"

namespace tumble {

void WayPointsBase::Describe(TypeBuilder<WayPointsBase>& aType)
{
    aType.Base<UIBase>()
        .Field("mWayPointPanel", &WayPointsBase::mWayPointPanel)
        .Field("m_TitleText", &WayPointsBase::m_TitleText)
        .Method("OnClose", &WayPointsBase::OnClose)
        .Method("OnGotoSelectedPoint", &WayPointsBase::OnGotoSelectedPoint);
}

void WayPointsBase::Init(bool aWorldMap, const std::string& aLocalName)
{
    m_IsWorldMap = aWorldMap;
    m_TitleText->SetText(ConstString(aLocalName));
    // Cleared first, so that a second Init cannot keep a row of the former place. With camps 1 and
    // 3 lit, row 1 is chosen; with none lit this stays null.
    m_DefaultSelectable = nullptr;
    for (int i = 0; i < std::ssize(mWayPointPanel); ++i) {
        WayPointPanel& lPanel = *mWayPointPanel[i];
        const bool lIsLit = PlayerDataManager::Instance().LoadWayPoint(aLocalName, i) == eCAMP_STATE::Burn;
        lPanel.mWorldMap = aWorldMap;
        lPanel.mPointNameText->SetText(aLocalName + std::to_string(i));
        lPanel.GetEntity().SetActive(lIsLit);
        if (lIsLit && !m_DefaultSelectable) {
            m_DefaultSelectable = lPanel.GetComponent<UiControl>();
        }
    }
}

void WayPointsBase::OnClose()
{
    UiObjectUtility::Instance().CloseLastUI();
}

void WayPointsBase::OnGotoSelectedPoint()
{
    const Ref<UiControl> lSelected = Ui::GetSelected();
    // Nothing happens when nothing is selected, or when the selected control has no WayPointPanel.
    if (const Ref<WayPointPanel> lPanel = lSelected ? lSelected->GetComponent<WayPointPanel>() : nullptr) {
        lPanel->GoSelectedWayPoint();
    }
}

void WayPointsBase::OnExit()
{
    Forget(UiObjectUtility::Instance().mCurrentWayPointBase);
    UIBase::OnExit();
}

bool WayPointsBase::OnEnterButton()
{
    InvokeSelectObject();
    return true;
}

bool WayPointsBase::OnRightHandButton()
{
    OnClose();
    return true;
}

} // namespace tumble
