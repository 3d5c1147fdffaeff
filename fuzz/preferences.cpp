// The preferences store as another program may have left it: each of the game's keys and its two companions hold
// a value of any kind, or a value rightly guarded. The game then reads its settings and the advertisement's
// cool-down, and each must be the caller's default or a sound value.
#include "platform/storage/Preferences.h"
#include "core/GlobalStatic.h"
#include "save/EncryptedPlayerPrefs.h"
#include "save/PlayerDataManager.h"
#include "services/AdmobUtility.h"
#include "support/FuzzGame.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>

using namespace tumble;

namespace {

enum class Kind { Int, Float, Text };

struct Key {
    std::string name;
    Kind kind;
};

const std::vector<Key>& Keys()
{
    using G = GlobalStatic;
    static const std::vector<Key> sKeys{
        {G::SAVE_KEYWORD_SETTING_EQUIPMENT_TYPE, Kind::Int},
        {G::SAVE_KEYWORD_SETTING_LANGUAGE_CODE, Kind::Int},
        {G::SAVE_KEYWORD_SETTING_TIME_UI, Kind::Int},
        {G::SAVE_KEYWORD_SETTING_BGM, Kind::Float},
        {G::SAVE_KEYWORD_SETTING_SOUND_FX, Kind::Float},
        {G::SAVE_KEYWORD_SETTING_RESOLUTION, Kind::Int},
        {G::SAVE_KEYWORD_SETTING_SCREEN_MODE, Kind::Int},
        {std::string("0_") + G::SAVE_KEYWORD_AD_LAST_SAVE_TIME_, Kind::Text},
    };
    return sKeys;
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

void Store(FuzzedDataProvider& aInput, const Key& aKey)
{
    if (aInput.ConsumeBool()) {
        StoreAny(aInput, aKey.name);
        StoreAny(aInput, aKey.name + "_encryption_check");
        StoreAny(aInput, aKey.name + "_used_key");
    } else if (aKey.kind == Kind::Int) {
        EncryptedPlayerPrefs::SetIntGlobal(aKey.name, aInput.ConsumeIntegral<int>());
    } else if (aKey.kind == Kind::Float) {
        EncryptedPlayerPrefs::SetFloatGlobal(aKey.name, AnyFloat(aInput));
    } else {
        EncryptedPlayerPrefs::SetStringGlobal(aKey.name, aInput.ConsumeRandomLengthString(40));
    }
}

bool IsVolume(float aValue)
{
    return aValue >= 0 && aValue <= 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    PrepareGame();
    FuzzedDataProvider lInput(aData, aSize);
    Preferences::RemoveAll();
    for (const Key& lKey : Keys()) {
        Store(lInput, lKey);
    }

    PlayerDataManager& lSlots = PlayerDataManager::Instance();
    lSlots.LoadSettings();
    const SettingData& lSettings = lSlots.m_SettingData;
    Expect(IsVolume(lSettings.m_fBGM) && IsVolume(lSettings.m_fSoundFX), "a volume is beyond 0 ... 1");
    Expect(static_cast<int>(lSettings.mDefaultEquipmentType) >= 0 &&
               lSettings.mDefaultEquipmentType <= eSTART_WHEN_EQUIPMENT_TYPE::LAST_EQUIPMENT &&
               static_cast<int>(lSettings.mLanguageCode) >= 0 && lSettings.mLanguageCode <= eSERVICE_LOCATIONS::ENG &&
               static_cast<int>(lSettings.mTimeUIType) >= 0 && lSettings.mTimeUIType <= eTIME_UI::TIME_UI_NONE,
           "a choice is none of its kind's");

    AdmobUtility& lAdverts = AdmobUtility::Instance();
    lAdverts.LoadLastADPlayTime();
    Expect(lAdverts.mADRemainSec >= 0 && lAdverts.mADRemainSec <= AdmobUtility::CONST_MAX_REMAIN,
           "the advertisement's cool-down is beyond 0 ... 300 seconds");
    return 0;
}
