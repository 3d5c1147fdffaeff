// The preferences store as another program may have left it: each of the game's keys and its two companions hold
// a value of any kind, or a value rightly guarded. The game then reads its settings, with the window modes and sizes
// that it offers, as the settings screen shows them and as it applies and writes them back, and the advertisement's
// cool-down. A value rightly guarded and sound is read as it was stored; any other reads as the default, or, where
// the fuzzer may have found the guard itself, as a sound value.
#include "platform/storage/Preferences.h"
#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "core/graphics/GraphicsUtility.h"
#include "data/ConstStringsManager.h"
#include "platform/base/Enums.h"
#include "platform/base/Strings.h"
#include "platform/ui/UiText.h"
#include "save/EncryptedPlayerPrefs.h"
#include "save/PlayerDataManager.h"
#include "services/AdmobUtility.h"
#include "support/FuzzGame.h"
#include "ui/UiObjectUtility.h"
#include "ui/screens/SettingPopup.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <optional>

using namespace tumble;

namespace {

enum class Kind { Int, Float, Text };

// A setting, and the sound values of it: the choices 0 to aLast, or a volume from 0 to 1.
struct Setting {
    std::string key;
    Kind kind;
    int last;
    double (*read)(const SettingData&);
};

std::vector<Setting> GetSettings()
{
    using G = GlobalStatic;
    const GraphicsUtility& lGraphics = GraphicsUtility::Instance();
    return {
        {G::SAVE_KEYWORD_SETTING_EQUIPMENT_TYPE, Kind::Int, 1,
         [](const SettingData& aData) { return double(aData.mDefaultEquipmentType); }},
        {G::SAVE_KEYWORD_SETTING_LANGUAGE_CODE, Kind::Int, 1,
         [](const SettingData& aData) { return double(aData.mLanguageCode); }},
        {G::SAVE_KEYWORD_SETTING_TIME_UI, Kind::Int, 2,
         [](const SettingData& aData) { return double(aData.mTimeUIType); }},
        {G::SAVE_KEYWORD_SETTING_BGM, Kind::Float, 1, [](const SettingData& aData) { return double(aData.m_fBGM); }},
        {G::SAVE_KEYWORD_SETTING_SOUND_FX, Kind::Float, 1,
         [](const SettingData& aData) { return double(aData.m_fSoundFX); }},
        {G::SAVE_KEYWORD_SETTING_RESOLUTION, Kind::Int, int(lGraphics.mResloutions.size()) - 1,
         [](const SettingData& aData) { return double(aData.m_nCurrentResolutionIndex); }},
        {G::SAVE_KEYWORD_SETTING_SCREEN_MODE, Kind::Int, int(lGraphics.mWindowModes.size()) - 1,
         [](const SettingData& aData) { return double(aData.m_nCurrentWindowMode); }},
    };
}

float AnyFloat(FuzzedDataProvider& aInput)
{
    return std::bit_cast<float>(aInput.ConsumeIntegral<std::uint32_t>());
}

// Stores a value of the kind that the input picks, or nothing.
void StoreAny(FuzzedDataProvider& aInput, const std::string& aKey)
{
    switch (aInput.ConsumeIntegralInRange(0, 3)) {
    case 0:
        break;
    case 1:
        Preferences::SetInt(aKey, aInput.ConsumeIntegral<int>());
        break;
    case 2:
        Preferences::SetFloat(aKey, AnyFloat(aInput));
        break;
    default:
        Preferences::SetString(aKey, aInput.ConsumeRandomLengthString(40));
        break;
    }
}

// Answers the value when it is stored rightly guarded.
std::optional<double> Store(FuzzedDataProvider& aInput, const std::string& aKey, Kind aKind)
{
    if (aInput.ConsumeBool()) {
        StoreAny(aInput, aKey);
        StoreAny(aInput, aKey + "_encryption_check");
        StoreAny(aInput, aKey + "_used_key");
        return std::nullopt;
    }
    if (aKind == Kind::Int) {
        // Most often one of the few choices that a setting has, or just beside them.
        const int lValue = aInput.ConsumeBool() ? aInput.ConsumeIntegralInRange(-1, 9) : aInput.ConsumeIntegral<int>();
        EncryptedPlayerPrefs::SetIntGlobal(aKey, lValue);
        return lValue;
    }
    if (aKind == Kind::Float) {
        const float lValue = AnyFloat(aInput);
        EncryptedPlayerPrefs::SetFloatGlobal(aKey, lValue);
        return lValue;
    }
    EncryptedPlayerPrefs::SetStringGlobal(aKey, aInput.ConsumeRandomLengthString(40));
    return std::nullopt;
}

bool IsSound(const Setting& aSetting, double aValue)
{
    return aValue >= 0 && aValue <= aSetting.last && (aSetting.kind == Kind::Float || aValue == int(aValue));
}

// The settings screen, open for the whole run: it reads the settings whenever it refreshes.
SettingPopup& GetSettingsScreen()
{
    static const Ref<SettingPopup> sScreen = [] {
        // What the game offers is known once its data is loaded.
        CommonGameEngine::Instance().LoadData();
        UiObjectUtility::Instance().OpenSettingPopup(false);
        const Ref<SettingPopup> lScreen = UiObjectUtility::Instance().mCurrentSettingPopup;
        Expect(lScreen != nullptr, "the settings screen does not open");
        return lScreen;
    }();
    return *sScreen;
}

std::string ShownText(const SettingPopup& aScreen, std::string_view aName)
{
    const Ref<Entity> lValue = aScreen.GetEntity().FindDescendant(aName);
    Expect(lValue && lValue->GetComponent<UiText>(), "the settings screen lacks a row");
    return lValue->GetComponent<UiText>()->GetText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    PrepareGame();
    SettingPopup& lScreen = GetSettingsScreen();
    static const std::vector<Setting> sSettings = GetSettings();
    const GraphicsUtility& lGraphics = GraphicsUtility::Instance();
    Expect(!lGraphics.mResloutions.empty() && !lGraphics.mWindowModes.empty(), "the game offers no window");

    FuzzedDataProvider lInput(aData, aSize);
    Preferences::RemoveAll();
    std::vector<std::optional<double>> lStored;
    for (const Setting& lSetting : sSettings) {
        lStored.push_back(Store(lInput, lSetting.key, lSetting.kind));
    }
    Store(lInput, std::string("0_") + GlobalStatic::SAVE_KEYWORD_AD_LAST_SAVE_TIME_, Kind::Text);

    PlayerDataManager& lSlots = PlayerDataManager::Instance();
    lSlots.LoadDefaultSettings();
    const SettingData lDefaults = lSlots.m_SettingData;
    lScreen.OnReflesh();
    const SettingData lRead = lSlots.m_SettingData;
    for (std::size_t i = 0; i < sSettings.size(); ++i) {
        const Setting& lSetting = sSettings[i];
        const double lValue = lSetting.read(lRead);
        const double lDefault = lSetting.read(lDefaults);
        if (lStored[i] && IsSound(lSetting, *lStored[i])) {
            Expect(lValue == *lStored[i], lSetting.key + " is not read as it was stored");
        } else if (lStored[i]) {
            Expect(lValue == lDefault, lSetting.key + " does not read as its default");
        } else {
            Expect(lValue == lDefault || IsSound(lSetting, lValue), lSetting.key + " reads as no sound value");
        }
    }

    // The screen shows the size and the mode that were read.
    const glm::ivec2 lSize = lGraphics.mResloutions.at(std::size_t(lRead.m_nCurrentResolutionIndex));
    Expect(ShownText(lScreen, "mResolutionText") == Format("{0} × {1}", lSize.x, lSize.y),
           "the settings screen shows another window size");
    const auto lMode = static_cast<eWINDOW_MODE>(lGraphics.mWindowModes.at(std::size_t(lRead.m_nCurrentWindowMode)));
    Expect(ShownText(lScreen, "mWindowModeText") == ConstString(EnumName(lMode)),
           "the settings screen shows another window mode");

    // What is applied and written back reads the same again.
    lSlots.ApplySettings();
    lSlots.LoadSettings();
    for (const Setting& lSetting : sSettings) {
        Expect(lSetting.read(lSlots.m_SettingData) == lSetting.read(lRead), lSetting.key + " changed on its way back");
    }

    AdmobUtility& lAdverts = AdmobUtility::Instance();
    lAdverts.LoadLastADPlayTime();
    Expect(lAdverts.mADRemainSec >= 0 && lAdverts.mADRemainSec <= AdmobUtility::CONST_MAX_REMAIN,
           "the advertisement's cool-down is beyond 0 ... 300 seconds");
    return 0;
}
