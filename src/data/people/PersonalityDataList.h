#pragma once

#include "core/SingleTon.h"
#include "data/Language.h"
#include "data/people/CharacterNumbers.h"

namespace tumble {

enum class ePERSONALITY { MY_VALUE_MODIFY, MY_AI_MODIFY, PARTY_VALUE_MODIFY, PARTY_AI_MODIFY };

// A trait of character, and what it does to the attributes of its bearer and of the bearer's party.
struct PersonalityData {
    const std::string& GetCurrentLocalName() const { return InCurrentLanguage(m_strName); }

    std::string m_strAiFunc;
    std::string m_strPersonalityKey;
    std::vector<ePERSONALITY> m_listPersonalityType;
    LocalText m_strName;
    StatNumbers m_ArrayModifyStat{};
    StatNumbers m_ArrayPartyModifyStat{};
};

// The personality table.
class PersonalityDataList : public SingleTon<PersonalityDataList> {
public:
    void LoadPersonalityDatas();
    const std::vector<PersonalityData>& GetPersonalityData() const { return m_ListPersonalityDatas; }

private:
    std::vector<PersonalityData> m_ListPersonalityDatas;
};

} // namespace tumble
