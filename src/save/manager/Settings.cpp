#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "platform/base/Device.h"
#include "platform/base/Strings.h"
#include "save/EncryptedPlayerPrefs.h"
#include "save/PlayerDataManager.h"

namespace tumble {

namespace {

constexpr float kDefaultVolume = 0.5F;

// The last index of a list. A stored index beyond it, such as a window size for another desktop, reads as the default.
int LastOf(const auto& aList)
{
    return static_cast<int>(aList.size()) - 1;
}

// Each reader leaves the setting as it is unless the store holds a sound value for it.

template <class T>
void ReadChoice(const char* aKey, T& aSetting, T aLast)
{
    const int lStored = EncryptedPlayerPrefs::GetIntGlobal(aKey, -1);
    if (lStored >= 0 && lStored <= static_cast<int>(aLast)) {
        aSetting = static_cast<T>(lStored);
    }
}

void ReadVolume(const char* aKey, float& aSetting)
{
    const float lStored = EncryptedPlayerPrefs::GetFloatGlobal(aKey, -1);
    if (lStored >= 0 && lStored <= 1) {
        aSetting = lStored;
    }
}

template <class T>
void WriteChoice(const char* aKey, T aSetting)
{
    EncryptedPlayerPrefs::SetIntGlobal(aKey, static_cast<int>(aSetting));
}

} // namespace

void PlayerDataManager::LoadDefaultSettings()
{
    m_SettingData = {
        .m_fSoundFX = kDefaultVolume,
        .m_fBGM = kDefaultVolume,
        .mLanguageCode = Device::Get().language == "ko" ? eSERVICE_LOCATIONS::KOR : eSERVICE_LOCATIONS::ENG,
    };
}

void PlayerDataManager::LoadSettings()
{
    LoadDefaultSettings();
    SettingData& lSettings = m_SettingData;
    ReadChoice(GlobalStatic::SAVE_KEYWORD_SETTING_EQUIPMENT_TYPE, lSettings.mDefaultEquipmentType,
               eSTART_WHEN_EQUIPMENT_TYPE::LAST_EQUIPMENT);
    ReadChoice(GlobalStatic::SAVE_KEYWORD_SETTING_LANGUAGE_CODE, lSettings.mLanguageCode, eSERVICE_LOCATIONS::ENG);
    ReadChoice(GlobalStatic::SAVE_KEYWORD_SETTING_TIME_UI, lSettings.mTimeUIType, eTIME_UI::TIME_UI_NONE);
    ReadVolume(GlobalStatic::SAVE_KEYWORD_SETTING_BGM, lSettings.m_fBGM);
    ReadVolume(GlobalStatic::SAVE_KEYWORD_SETTING_SOUND_FX, lSettings.m_fSoundFX);
    const GraphicsUtility& lGraphics = GraphicsUtility::Instance();
    ReadChoice(GlobalStatic::SAVE_KEYWORD_SETTING_RESOLUTION, lSettings.m_nCurrentResolutionIndex,
               LastOf(lGraphics.mResloutions));
    ReadChoice(GlobalStatic::SAVE_KEYWORD_SETTING_SCREEN_MODE, lSettings.m_nCurrentWindowMode,
               LastOf(lGraphics.mWindowModes));
    LogManager::PushString(Format("### LoadSettings - m_SettingData.m_nCurrentResolutionIndex : {0}",
                                  lSettings.m_nCurrentResolutionIndex));
}

void PlayerDataManager::ApplySettings()
{
    const SettingData& lSettings = m_SettingData;
    CommonGameEngine::Instance().BgmSet(lSettings.m_fBGM);
    CommonGameEngine::Instance().SoundFxSet(lSettings.m_fSoundFX);
    CommonGameEngine::Instance().ScreenResolutionSet(lSettings.m_nCurrentResolutionIndex,
                                                     lSettings.m_nCurrentWindowMode);
    WriteChoice(GlobalStatic::SAVE_KEYWORD_SETTING_LANGUAGE_CODE, lSettings.mLanguageCode);
    WriteChoice(GlobalStatic::SAVE_KEYWORD_SETTING_TIME_UI, lSettings.mTimeUIType);
    WriteChoice(GlobalStatic::SAVE_KEYWORD_SETTING_EQUIPMENT_TYPE, lSettings.mDefaultEquipmentType);
    EncryptedPlayerPrefs::SetFloatGlobal(GlobalStatic::SAVE_KEYWORD_SETTING_BGM, lSettings.m_fBGM);
    EncryptedPlayerPrefs::SetFloatGlobal(GlobalStatic::SAVE_KEYWORD_SETTING_SOUND_FX, lSettings.m_fSoundFX);
    WriteChoice(GlobalStatic::SAVE_KEYWORD_SETTING_RESOLUTION, lSettings.m_nCurrentResolutionIndex);
    WriteChoice(GlobalStatic::SAVE_KEYWORD_SETTING_SCREEN_MODE, lSettings.m_nCurrentWindowMode);
}

} // namespace tumble
