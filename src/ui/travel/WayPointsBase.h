#pragma once

#include "ui/UIBase.h"

namespace tumble {

class UiText;
class WayPointPanel;

// The list of a place's lit camps: to warp to within a field, or to enter the place at from the world map.
class WayPointsBase : public UIBase {
public:
    static void Describe(TypeBuilder<WayPointsBase>& aType);

    void Init(bool aWorldMap, const std::string& aLocalName);
    void OnClose();
    void OnGotoSelectedPoint();

    void OnExit() override;
    bool OnEnterButton() override;
    bool OnLeftHandButton() override { return OnEnterButton(); }
    bool OnRightHandButton() override;

    bool m_IsWorldMap = false;

private:
    // By camp number.
    std::vector<Ref<WayPointPanel>> mWayPointPanel;
    Ref<UiText> m_TitleText;
};

} // namespace tumble
