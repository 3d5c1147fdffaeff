/*
 * Reads the player's settings from the preferences, applies them to the engine and stores them
 * again. LoadSettings starts from defaults, lets each sound stored value replace one, and keeps a
 * copy of the result. ApplySettings passes volumes and screen to the engine and then writes
 * through SettingsWriter, which compares with that copy while the stored settings are unknown. The
 * load therefore has to come before the first apply.
 */
#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "platform/base/Strings.h"
#include "platform/storage/Preferences.h"
#include "save/EncryptedPlayerPrefs.h"
#include "save/PlayerDataManager.h"
#include "world/rules/PreferencesNotice.h"

namespace tumble {

namespace {

constexpr float kDefaultVolume = 0.5F;

// The last index of a list. A stored index beyond it, such as a window size for another desktop, reads as the default.
int LastOf(const auto& aList)
{
    // An empty list gives -1, and ReadChoice then accepts no stored index.
    return static_cast<int>(aList.size()) - 1;
}

// Each reader leaves the setting as it is unless the store holds a sound value for it.

template <class T>
void ReadChoice(const char* aKey, T& aSetting, T aLast)
{
    // A missing key reads as -1 and is refused like a bad value. The enumerators have to run from
    // 0 to aLast without gaps; with a last index of 3, a stored 3 is taken and a stored 4 is not.
    const int lStored = EncryptedPlayerPrefs::GetIntGlobal(aKey, -1);
    if (lStored >= 0 && lStored <= static_cast<int>(aLast)) {
        aSetting = static_cast<T>(lStored);
    }
}

void ReadVolume(const char* aKey, float& aSetting)
{
    const float lStored = EncryptedPlayerPrefs::GetFloatGlobal(aKey, -1);
    // Written so that a NaN is refused too, as it fails both comparisons.
    if (lStored >= 0 && lStored <= 1) {
        aSetting = lStored;
    }
}

// While the stored settings are unknown, a setting is written only when the player changed it since the settings were
// last read: the others hold defaults, and would be written over what is stored.
class SettingsWriter {
public:
    // Whether the store has been read is asked once, so one pass treats all settings alike.
    explicit SettingsWriter(const SettingData& aWasRead) : m_WasRead(aWasRead), m_bAll(Preferences::IsRead()) {}

    template <class T>
    void Choice(const char* aKey, T aSetting, T SettingData::*aField) const
    {
        // While the store is unread, music moved from the default 0.5 to 0.8 is written, and
        // effects still at 0.5 are not. The field must be the one the value came from: the two
        // volumes share a type, so a mix-up would compile.
        if (m_bAll || aSetting != m_WasRead.*aField) {
            EncryptedPlayerPrefs::SetIntGlobal(aKey, static_cast<int>(aSetting));
        }
    }

    void Volume(const char* aKey, float aSetting, float SettingData::*aField) const
    {
        if (m_bAll || aSetting != m_WasRead.*aField) {
            EncryptedPlayerPrefs::SetFloatGlobal(aKey, aSetting);
        }
    }

private:
    // Held by reference, so the settings passed in must outlive the writer.
    const SettingData& m_WasRead;
    bool m_bAll;
};

} // namespace

void PlayerDataManager::LoadDefaultSettings()
{
    // The whole struct is replaced. Fields not named here return to their own initial values, such
    // as resolution index 0.
    m_SettingData = {
        .m_fSoundFX = kDefaultVolume,
        .m_fBGM = kDefaultVolume,
        .mLanguageCode = GetDeviceLanguage(),
    };
}

void PlayerDataManager::LoadSettings()
{
    PreferencesNotice::Instance();
    // Has to come before the readers, which leave a field alone when they find nothing usable.
    LoadDefaultSettings();
    SettingData& lSettings = m_SettingData;
    ReadChoice(GlobalStatic::SAVE_KEYWORD_SETTING_EQUIPMENT_TYPE, lSettings.mDefaultEquipmentType,
               eSTART_WHEN_EQUIPMENT_TYPE::LAST_EQUIPMENT);
    ReadChoice(GlobalStatic::SAVE_KEYWORD_SETTING_LANGUAGE_CODE, lSettings.mLanguageCode, eSERVICE_LOCATIONS::ENG);
    ReadChoice(GlobalStatic::SAVE_KEYWORD_SETTING_TIME_UI, lSettings.mTimeUIType, eTIME_UI::TIME_UI_NONE);
    ReadVolume(GlobalStatic::SAVE_KEYWORD_SETTING_BGM, lSettings.m_fBGM);
    ReadVolume(GlobalStatic::SAVE_KEYWORD_SETTING_SOUND_FX, lSettings.m_fSoundFX);
    const GraphicsUtility& lGraphics = GraphicsUtility::Instance();
    // The limits come from the current lists, so these must be filled before the settings are
    // loaded, or a stored index is refused.
    ReadChoice(GlobalStatic::SAVE_KEYWORD_SETTING_RESOLUTION, lSettings.m_nCurrentResolutionIndex,
               LastOf(lGraphics.mResloutions));
    ReadChoice(GlobalStatic::SAVE_KEYWORD_SETTING_SCREEN_MODE, lSettings.m_nCurrentWindowMode,
               LastOf(lGraphics.mWindowModes));
    LogManager::PushString(Format("### LoadSettings - m_SettingData.m_nCurrentResolutionIndex : {0}",
                                  lSettings.m_nCurrentResolutionIndex));
    // Taken after the last reader. A copy made earlier would make values read after it look like
    // changes by the player.
    m_ReadSettingData = lSettings;
}

void PlayerDataManager::ApplySettings()
{
    const SettingData& lSettings = m_SettingData;
    CommonGameEngine::Instance().BgmSet(lSettings.m_fBGM);
    CommonGameEngine::Instance().SoundFxSet(lSettings.m_fSoundFX);
    CommonGameEngine::Instance().ScreenResolutionSet(lSettings.m_nCurrentResolutionIndex,
                                                     lSettings.m_nCurrentWindowMode);
    // The copy is not renewed here, so it goes on describing the last load, not the last apply.
    const SettingsWriter lWrite(m_ReadSettingData);
    lWrite.Choice(GlobalStatic::SAVE_KEYWORD_SETTING_LANGUAGE_CODE, lSettings.mLanguageCode,
                  &SettingData::mLanguageCode);
    lWrite.Choice(GlobalStatic::SAVE_KEYWORD_SETTING_TIME_UI, lSettings.mTimeUIType, &SettingData::mTimeUIType);
    lWrite.Choice(GlobalStatic::SAVE_KEYWORD_SETTING_EQUIPMENT_TYPE, lSettings.mDefaultEquipmentType,
                  &SettingData::mDefaultEquipmentType);
    lWrite.Volume(GlobalStatic::SAVE_KEYWORD_SETTING_BGM, lSettings.m_fBGM, &SettingData::m_fBGM);
    lWrite.Volume(GlobalStatic::SAVE_KEYWORD_SETTING_SOUND_FX, lSettings.m_fSoundFX, &SettingData::m_fSoundFX);
    lWrite.Choice(GlobalStatic::SAVE_KEYWORD_SETTING_RESOLUTION, lSettings.m_nCurrentResolutionIndex,
                  &SettingData::m_nCurrentResolutionIndex);
    lWrite.Choice(GlobalStatic::SAVE_KEYWORD_SETTING_SCREEN_MODE, lSettings.m_nCurrentWindowMode,
                  &SettingData::m_nCurrentWindowMode);
}

} // namespace tumble
