#pragma once

#include "core/UIAutoLinkBase.h"
#include "data/Language.h"

namespace tumble {

class UiButton;
class UiSlider;
class UiText;

// The settings screen. It edits the settings in place and stores them when it closes, by whatever road.
class SettingPopup : public UIAutoLinkBase {
public:
    static void Describe(TypeBuilder<SettingPopup>& aType);

    void OnSoundFxValueSet();
    void OnSoundBgmValueSet();
    void OnResolutionPrevious() { CycleResolution(-1); }
    void OnResolutionUp() { CycleResolution(1); }
    void OnWindowPrevious() { CycleWindowMode(-1); }
    void OnWindowUp() { CycleWindowMode(1); }
    void OnLanguagePrevious() { CycleLanguage(-1); }
    void OnLanguageUp() { CycleLanguage(1); }
    void OnTimeUIPrevious() { CycleTimeUI(-1); }
    void OnTimeUIUp() { CycleTimeUI(1); }
    void OnDefaultEquipmentTypePrevious() { CycleEquipmentType(-1); }
    void OnDefaultEquipmentTypeUp() { CycleEquipmentType(1); }

    void OnClose();
    // On the title this is OnClearData.
    void OnGoToMain();
    void OnClearData();
    void OnAllOptionDefault();
    void DoDefault();
    void OnOpenKeyConfig();
    void OnDataSyncMenu();
    void OnTutorialPage();

    void OnSettingApply();
    // Redraws the texts of the whole scene in the current language.
    static void OnTextRefresh();

    void OnFadeInStart() override;
    void OnReflesh() override;
    void OnExit() override;
    bool OnEnterButton() override;
    bool OnLeftHandButton() override { return OnEnterButton(); }
    bool OnBackButton() override;
    bool OnRightHandButton() override { return OnBackButton(); }
    bool OnDirButton() override { return true; }
    bool OnDirLeftButton() override;
    bool OnDirRightButton() override;

private:
    void CycleResolution(int aStep) const;
    void CycleWindowMode(int aStep) const;
    void ApplyWindow() const;
    void CycleLanguage(int aStep);
    void CycleTimeUI(int aStep) const;
    void CycleEquipmentType(int aStep) const;
    void ShowRowTexts() const;
    void ClickBesideRow(const Ref<UiButton>& aResolutionButton, const Ref<UiButton>& aWindowButton) const;

    Ref<UiSlider> m_BGMSlider;
    Ref<UiSlider> m_SoundSlider;
    Ref<UiButton> m_GoToMain;
    Ref<UiButton> mDataSyncOpenButton;
    Ref<UiText> mLanguageText;
    Ref<UiText> mTimeUIText;
    Ref<UiText> mEquipmentText;
    // A template may leave the two rows below out. While one of them is selected, left and right step it.
    Ref<UiText> mResolutionText;
    Ref<UiText> mWindowModeText;
    Ref<UiControl> m_ResolutionControl;
    Ref<UiButton> m_ResolutionLeft;
    Ref<UiButton> m_ResolutionRight;
    Ref<UiControl> m_FullScreenModeChecker;
    Ref<UiButton> m_WindowLeft;
    Ref<UiButton> m_WindowRight;

    bool m_bOpenedTheTitleScene = false;
    eSERVICE_LOCATIONS mOrgLanguage = eSERVICE_LOCATIONS::KOR;
};

} // namespace tumble
