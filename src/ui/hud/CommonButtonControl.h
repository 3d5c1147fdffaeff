#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class UiImage;

// What the HUD's buttons do. Each template binds its click to one of these, and may make its icon blink.
class CommonButtonControl : public Component {
public:
    static void Describe(TypeBuilder<CommonButtonControl>& aType);

    void OpenSettingPopup();
    void OpenCharStatusPopup();
    void OpenShopMenu();
    void OpenStatUpPopup();
    void OpenSkillsInfoUI();
    void OpenRankingUI();
    void OpenLibrary();
    void OnTutorialPage();
    void OnClose();
    void OnDebugClose();
    void DoBallStop();
    void OnGoogleLogin();

    // Each item's button first says what is about to be used.
    void OpenCharEdit();
    void CharEditApply();
    void OnUsePerfectShock();
    void ItemPerfectLineApply();

    void OnAppearanceChangeADPlay() {}
    void OnDebugClear() {}
    void OpenConsole() {}

    Ref<UiImage> mMainIcon;
    bool mBlinkType = false;
    std::vector<Color> mColor;

protected:
    void OnFirstFrame() override;
    // Hiding the button ends its blink, so showing it starts another.
    void OnEnable() override;
    virtual Routine DoColorUpdate();

private:
    void StartBlink();

    bool m_bStarted = false;
    RoutineId m_Blink = 0;
};

} // namespace tumble
