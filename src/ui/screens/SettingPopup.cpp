/*
 * Lets the player change sound, window, language and game options, each change written straight
 * into the settings record held by PlayerDataManager. Opening or refreshing loads that record
 * again and copies it to the sliders and row texts; the row handlers then step one value and
 * redraw. OnExit passes the record to ApplySettings, whichever way the screen was left. The
 * language at the last refresh is remembered, so that leaving can tell whether the scene's texts
 * need another redraw. Going back to the title, clearing data and restoring defaults ask the
 * player first.
 */
#include "ui/screens/SettingPopup.h"

#include "combat/ball/MainControlUI.h"
#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "core/graphics/GraphicsUtility.h"
#include "data/ConstStringsManager.h"
#include "data/TextSetter.h"
#include "platform/base/Strings.h"
#include "platform/objects/Scenes.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiButton.h"
#include "platform/ui/controls/UiSlider.h"
#include "save/PlayerDataManager.h"
#include "services/DataSyncMenu.h"
#include "ui/UiObjectUtility.h"
#include "ui/dialogs/KeyConfigBase.h"
#include "ui/screens/TitleControl.h"
#include "ui/screens/TitleDescriptControl.h"

namespace tumble {

namespace {

// Cycle casts each number from 0 to MAX - 1 to a language, so the enumerators must run without
// gaps and MAX must stay last.
constexpr int kLanguageCount = static_cast<int>(eSERVICE_LOCATIONS::MAX);
// This count and the next must agree with their enums, since Cycle casts any number below them to
// an enumerator.
constexpr int kTimeUICount = 3;
constexpr int kEquipmentTypeCount = 2;

// Returns a reference, so the row handlers change the manager's own record and not a copy.
SettingData& Settings()
{
    return PlayerDataManager::Instance().m_SettingData;
}

// Steps through 0 to aCount - 1, round at both ends.
template <class T>
void Cycle(T& aValue, int aStep, int aCount)
{
    // An empty list has nothing to step through, and the modulo would divide by zero, so the value
    // stays. C++ keeps the sign in %, hence the added count: with three entries, stepping back
    // from 0 gives (0 - 1 + 3) % 3 = 2, and stepping on from 2 gives (2 + 1 + 3) % 3 = 0. The
    // inner modulo brings a stored value beyond the range back into it.
    if (aCount > 0) {
        aValue = static_cast<T>((static_cast<int>(aValue) % aCount + aStep + aCount) % aCount);
    }
}

// Absent for an index outside the list.
template <class T>
const T* EntryOf(const std::vector<T>& aList, int aIndex)
{
    // The pointer looks into the list itself, so it holds only until the list changes. The sign is
    // tested before the cast, which would turn a negative index into a huge one.
    return aIndex >= 0 && aIndex < static_cast<int>(aList.size()) ? &aList[static_cast<std::size_t>(aIndex)] : nullptr;
}

// A yes leads to an event or to a method: callers pass either eEVENT::NONE with a method, or an
// event alone.
void Ask(std::string_view aQuestion, eEVENT aEvent, bool aIsInput, VoidType aOkMethod = {})
{
    UiObjectUtility::Instance().OpenYesOrNoPopup(aQuestion, ConstString("OK"), ConstString("NO"), aEvent, aIsInput, {},
                                                 true, std::move(aOkMethod));
}

// The reference is set only while the title menu is up, so during a game this does nothing.
void RefreshTitleMenu()
{
    if (const Ref<TitleControl> lTitle = UiObjectUtility::Instance().mTitleControl) {
        lTitle->OnReflesh();
    }
}

} // namespace

void SettingPopup::Describe(TypeBuilder<SettingPopup>& aType)
{
    aType.Base<UIAutoLinkBase>()
        .Field("m_BGMSlider", &SettingPopup::m_BGMSlider)
        .Field("m_SoundSlider", &SettingPopup::m_SoundSlider)
        .Field("m_GoToMain", &SettingPopup::m_GoToMain)
        .Field("mDataSyncOpenButton", &SettingPopup::mDataSyncOpenButton)
        .Field("mLanguageText", &SettingPopup::mLanguageText)
        .Field("mTimeUIText", &SettingPopup::mTimeUIText)
        .Field("mEquipmentText", &SettingPopup::mEquipmentText)
        .Field("mResolutionText", &SettingPopup::mResolutionText)
        .Field("mWindowModeText", &SettingPopup::mWindowModeText)
        .Field("m_ResolutionControl", &SettingPopup::m_ResolutionControl)
        .Field("m_ResolutionLeft", &SettingPopup::m_ResolutionLeft)
        .Field("m_ResolutionRight", &SettingPopup::m_ResolutionRight)
        .Field("m_FullScreenModeChecker", &SettingPopup::m_FullScreenModeChecker)
        .Field("m_WindowLeft", &SettingPopup::m_WindowLeft)
        .Field("m_WindowRight", &SettingPopup::m_WindowRight)
        .Method("OnSoundFxValueSet", &SettingPopup::OnSoundFxValueSet)
        .Method("OnSoundBgmValueSet", &SettingPopup::OnSoundBgmValueSet)
        .Method("OnResolutionPrevious", &SettingPopup::OnResolutionPrevious)
        .Method("OnResolutionUp", &SettingPopup::OnResolutionUp)
        .Method("OnWindowPrevious", &SettingPopup::OnWindowPrevious)
        .Method("OnWindowUp", &SettingPopup::OnWindowUp)
        .Method("OnLanguagePrevious", &SettingPopup::OnLanguagePrevious)
        .Method("OnLanguageUp", &SettingPopup::OnLanguageUp)
        .Method("OnTimeUIPrevious", &SettingPopup::OnTimeUIPrevious)
        .Method("OnTimeUIUp", &SettingPopup::OnTimeUIUp)
        .Method("OnDefaultEquipmentTypePrevious", &SettingPopup::OnDefaultEquipmentTypePrevious)
        .Method("OnDefaultEquipmentTypeUp", &SettingPopup::OnDefaultEquipmentTypeUp)
        .Method("OnClose", &SettingPopup::OnClose)
        .Method("OnGoToMain", &SettingPopup::OnGoToMain)
        .Method("OnClearData", &SettingPopup::OnClearData)
        .Method("OnAllOptionDefault", &SettingPopup::OnAllOptionDefault)
        .Method("OnOpenKeyConfig", &SettingPopup::OnOpenKeyConfig)
        .Method("OnDataSyncMenu", &SettingPopup::OnDataSyncMenu)
        .Method("OnTutorialPage", &SettingPopup::OnTutorialPage);
}

// Opening and closing

void SettingPopup::OnFadeInStart()
{
    UIBase::OnFadeInStart();
    // Goes through the full refresh, so that the title flag and mOrgLanguage are current before a
    // row or button is used.
    OnReflesh();
}

void SettingPopup::OnReflesh()
{
    UIBase::OnReflesh();
    // Stored settings that could not be read at the start may be readable now, and come in with another language.
    const eSERVICE_LOCATIONS lInForce = Settings().mLanguageCode;
    // Comes before LoadSettings, so that loading works on freshly read preferences.
    Preferences::Refresh();
    PlayerDataManager::Instance().LoadSettings();
    // Taken after loading, as this is the language that OnSettingApply compares with when the
    // screen is left.
    mOrgLanguage = Settings().mLanguageCode;
    m_bOpenedTheTitleScene = Scenes::GetActiveName() == "TitleScene";
    mDataSyncOpenButton->GetEntity().SetActive(m_bOpenedTheTitleScene);
    m_BGMSlider->SetValue(Settings().m_fBGM);
    m_SoundSlider->SetValue(Settings().m_fSoundFX);
    // Must follow the setting of m_bOpenedTheTitleScene, which decides the caption of m_GoToMain.
    ShowRowTexts();
    // lInForce was read before loading, so this holds only when the load itself brought in another
    // language.
    if (Settings().mLanguageCode != lInForce) {
        OnTextRefresh();
    }
}

// The enumerator names serve as keys for ConstString, so renaming an enumerator also changes the
// key its text is looked up by.
void SettingPopup::ShowRowTexts() const
{
    mLanguageText->SetText(ConstString(EnumName(Settings().mLanguageCode)));
    mTimeUIText->SetText(ConstString(EnumName(Settings().mTimeUIType)));
    mEquipmentText->SetText(ConstString(EnumName(Settings().mDefaultEquipmentType)));
    const GraphicsUtility& lGraphics = GraphicsUtility::Instance();
    // An index without an entry, or a template without this text, leaves the row as it is.
    if (const glm::ivec2* lSize = EntryOf(lGraphics.mResloutions, Settings().m_nCurrentResolutionIndex);
        lSize && mResolutionText) {
        mResolutionText->SetText(Format("{0} × {1}", lSize->x, lSize->y));
    }
    // The setting is a position in mWindowModes, and the entry there is the mode. With a list of 0
    // and 2, index 1 shows the mode whose value is 2.
    if (const int* lMode = EntryOf(lGraphics.mWindowModes, Settings().m_nCurrentWindowMode); lMode && mWindowModeText) {
        mWindowModeText->SetText(ConstString(EnumName(static_cast<eWINDOW_MODE>(*lMode))));
    }
    // One button serves two purposes, and its caption follows the same flag that OnGoToMain tests.
    if (const Ref<UiText> lCaption = GetPart<UiText>(m_GoToMain->GetEntity().FindChild("Text"))) {
        lCaption->SetText(ConstString(m_bOpenedTheTitleScene ? "DataAllClearButton" : "GoToMainButton"));
    }
}

void SettingPopup::OnClose()
{
    // Nothing is stored here: that is left to OnExit, so that closing by another way stores the
    // settings too.
    RefreshTitleMenu();
    Forget(UiObjectUtility::Instance().mCurrentSettingPopup);
    UiObjectUtility::Instance().CloseLastUI();
}

void SettingPopup::OnExit()
{
    UIBase::OnExit();
    OnSettingApply();
    // Repeated from OnClose, because the screen can also be left without passing through it.
    Forget(UiObjectUtility::Instance().mCurrentSettingPopup);
}

void SettingPopup::OnSettingApply()
{
    // Compares with the language of the last refresh, not with the last step, so going to another
    // language and back again counts as no change.
    if (Settings().mLanguageCode != mOrgLanguage) {
        OnTextRefresh();
    }
    PlayerDataManager::Instance().ApplySettings();
}

// Needs no popup of its own, hence static. TextSetter components look after their own texts; the
// panel, the title picture and the title menu get theirs from code and have to be told one by one.
void SettingPopup::OnTextRefresh()
{
    for (const Ref<TextSetter>& lSetter : World::FindAll<TextSetter>()) {
        lSetter->OnRefresh();
    }
    UiObjectUtility& lUi = UiObjectUtility::Instance();
    // The panel, like the title picture below, may be absent in the current scene and is then
    // passed over.
    if (const Ref<MainControlUI> lForcePanel = lUi.GetMainUIControl()) {
        lForcePanel->OnChangeValue();
    }
    if (lUi.mTitleDescriptControl) {
        lUi.mTitleDescriptControl->SetTitle();
    }
    RefreshTitleMenu();
}

// The rows

void SettingPopup::OnSoundFxValueSet()
{
    // Only the record changes here; it is handed to ApplySettings with the rest when the screen is
    // left.
    Settings().m_fSoundFX = m_SoundSlider->GetValue();
}

void SettingPopup::OnSoundBgmValueSet()
{
    Settings().m_fBGM = m_BGMSlider->GetValue();
}

// The window changes at once; the choice is stored with the rest when the screen closes.
void SettingPopup::CycleResolution(int aStep) const
{
    // The count comes from the list of resolutions, so an empty list leaves the index alone.
    Cycle(Settings().m_nCurrentResolutionIndex, aStep, int(GraphicsUtility::Instance().mResloutions.size()));
    ApplyWindow();
}

void SettingPopup::CycleWindowMode(int aStep) const
{
    Cycle(Settings().m_nCurrentWindowMode, aStep, int(GraphicsUtility::Instance().mWindowModes.size()));
    ApplyWindow();
}

void SettingPopup::ApplyWindow() const
{
    // Both choices are passed each time, though only one has changed, since size and mode are set
    // in a single call.
    CommonGameEngine::Instance().ScreenResolutionSet(Settings().m_nCurrentResolutionIndex,
                                                     Settings().m_nCurrentWindowMode);
    ShowRowTexts();
}

// Everything is redrawn at once, so that the screen is never half in one language and half in the other.
void SettingPopup::CycleLanguage(int aStep)
{
    // mOrgLanguage is left as it was, so OnSettingApply still sees a change on leaving and redraws
    // once more.
    Cycle(Settings().mLanguageCode, aStep, kLanguageCount);
    ShowRowTexts();
    OnTextRefresh();
}

void SettingPopup::CycleTimeUI(int aStep) const
{
    Cycle(Settings().mTimeUIType, aStep, kTimeUICount);
    ShowRowTexts();
}

void SettingPopup::CycleEquipmentType(int aStep) const
{
    // With two values, previous and next end up in the same place: from 0, (0 - 1 + 2) % 2 and (0
    // + 1 + 2) % 2 are both 1.
    Cycle(Settings().mDefaultEquipmentType, aStep, kEquipmentTypeCount);
    ShowRowTexts();
}

// The buttons

void SettingPopup::OnAllOptionDefault()
{
    // The lambda holds a counted reference, so the popup still exists when the answer comes. The
    // event is NONE because the method does the work.
    Ask(ConstString("DoDefault"), eEVENT::NONE, false, [lSelf = Ref<SettingPopup>(this)] { lSelf->DoDefault(); });
}

void SettingPopup::DoDefault()
{
    PlayerDataManager::Instance().LoadDefaultSettings();
    // Must come before OnReflesh, which loads the settings again and would otherwise bring back
    // the values stored earlier.
    PlayerDataManager::Instance().ApplySettings();
    OnReflesh();
    // Called without a test, because OnReflesh starts with the default language already in the
    // record and so notices no change.
    OnTextRefresh();
}

void SettingPopup::OnGoToMain()
{
    // The flag dates from the last refresh and also chose the caption, so the button does what it
    // says.
    if (m_bOpenedTheTitleScene) {
        OnClearData();
    } else {
        Ask(ConstString("GoToMain"), eEVENT::GO_TO_TITLE, false);
    }
}

void SettingPopup::OnClearData()
{
    // The three strings form one question on three lines, and the data is reset only through the
    // event of a yes.
    Ask(Join({ConstString("RESET_DATA1"), ConstString("RESET_DATA2"), ConstString("RESET_DATA3")}, "\n"),
        eEVENT::RESET_SAVE_DATA, true);
}

void SettingPopup::OnOpenKeyConfig()
{
    UiObjectUtility::Instance().OpenUI<KeyConfigBase>(GlobalStatic::UI_KEY_CONFIG_POPUP, false);
}

void SettingPopup::OnDataSyncMenu()
{
    UiObjectUtility::Instance().OpenUI<DataSyncMenu>(GlobalStatic::UI_DATA_SYNC_POPUP, false);
}

void SettingPopup::OnTutorialPage()
{
    UiObjectUtility::Instance().OpenTutorialHelp();
}

// The keys

bool SettingPopup::OnEnterButton()
{
    InvokeSelectObject();
    return true;
}

bool SettingPopup::OnBackButton()
{
    // Takes the same way as the close button, so the title menu is refreshed here too.
    OnClose();
    return true;
}

bool SettingPopup::OnDirLeftButton()
{
    ClickBesideRow(m_ResolutionLeft, m_WindowLeft);
    return true;
}

bool SettingPopup::OnDirRightButton()
{
    ClickBesideRow(m_ResolutionRight, m_WindowRight);
    return true;
}

// Clicks the arrow button instead of stepping the value directly, so that keys and pointer run
// through the same handler.
void SettingPopup::ClickBesideRow(const Ref<UiButton>& aResolutionButton, const Ref<UiButton>& aWindowButton) const
{
    const Ref<UiControl> lSelected = Ui::GetSelected();
    // Without the test of lSelected, a row missing from the template would equal an empty
    // selection, and the arrow would be clicked with nothing selected.
    if (aResolutionButton && lSelected && lSelected == m_ResolutionControl) {
        aResolutionButton->Click();
    } else if (aWindowButton && lSelected && lSelected == m_FullScreenModeChecker) {
        aWindowButton->Click();
    }
}

} // namespace tumble
