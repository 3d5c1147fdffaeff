#pragma once

#include "data/Language.h"
#include "data/people/CharacterNumbers.h"

#include <vector>

namespace tumble {

enum class eCLASS { POLICE, SCHOLAR, SLAVE_HUNTER, GOOD_OUTLAW, PEDDLER, SHAMAN, FARMER, MAX };

// What a new character of one class starts with.
struct CharacterCreateData {
    eCLASS m_eClass = eCLASS::POLICE;
    LocalText m_StrClassName;
    LocalText m_StrDescription;
    int m_nHealth = 10;
    int m_nEndurance = 10;
    int m_nStrength = 10;
    int m_nDexterity = 10;
    int m_nIntelligence = 10;
    int m_nBelief = 10;
    int m_nFirstSkillIndex = -1;
    EquipmentNumbers m_nEquipments{};
    // The items carried besides, one unit each.
    std::vector<int> mHavingitemIndex;
};

// Reads the class table, whose rows stand in the order of eCLASS.
std::vector<CharacterCreateData> ReadCharacterCreateTable();

} // namespace tumble
