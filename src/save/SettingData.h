#pragma once

#include "data/Language.h"

namespace tumble {

// What the clock of a field shows.
enum class eTIME_UI { PASSING_TIME, NOW_PASSING_TIME, TIME_UI_NONE };

// Whether each life starts in everyday clothes or in what the last one wore.
enum class eSTART_WHEN_EQUIPMENT_TYPE { RESET_EQUIPMENT, LAST_EQUIPMENT };

// The player's settings. They live in the preferences, not in the slot.
struct SettingData {
    float m_fSoundFX = 0;
    float m_fBGM = 0;
    int m_nCurrentResolutionIndex = 0;
    int m_nCurrentWindowMode = 0;
    eSERVICE_LOCATIONS mLanguageCode = eSERVICE_LOCATIONS::KOR;
    eTIME_UI mTimeUIType = eTIME_UI::PASSING_TIME;
    eSTART_WHEN_EQUIPMENT_TYPE mDefaultEquipmentType = eSTART_WHEN_EQUIPMENT_TYPE::RESET_EQUIPMENT;

    bool operator==(const SettingData&) const = default;
};

} // namespace tumble
