#pragma once

#include "ui/UIBase.h"

namespace tumble {

class UiText;
class WorldMapPlayerInfoBase;

// The screen that lies over the world map and hands its keys and buttons to the token.
class WorldMapInputBase : public UIBase {
public:
    static void Describe(TypeBuilder<WorldMapInputBase>& aType);

    void DoOpenSetting();
    void GotoTravelOrEnter();

    void OnFadeInStart() override;
    void OnExit() override;
    bool OnBackButton() override;
    bool OnLeftHandButton() override;
    bool OnRightHandButton() override;
    bool OnDirLeftButton() override;
    bool OnDirRightButton() override;
    bool OnDirUpButton() override;
    bool OnDirDownButton() override;

    Ref<WorldMapPlayerInfoBase> m_WorldMapPlayerInfoPanel;
    Ref<UiText> m_TravleButtonText;
};

} // namespace tumble
