#pragma once

#include "core/SingleTon.h"
#include "data/Language.h"

namespace tumble {

struct NameData {
    LocalText mFamilyName;
    // One syllable of a given name.
    LocalText mName;
};

// Names people: a family name and two syllables, each from a random row of the name table.
class NameGeneratingUtility : public SingleTon<NameGeneratingUtility> {
public:
    void LoadNameDataList();
    const std::vector<NameData>& GetNameDataList() const { return m_ListNameData; }
    std::string GenerateFullName(eSERVICE_LOCATIONS aLocale) const;
    // The most characters, as they are seen, that a name made here can have in either language.
    int GetLongestFullNameLength() const;

private:
    const NameData& DrawRow() const;

    std::vector<NameData> m_ListNameData;
};

} // namespace tumble
