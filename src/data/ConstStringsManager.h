#pragma once

#include "core/SingleTon.h"
#include "data/CsvRow.h"

#include <unordered_map>

namespace tumble {

struct ConstStringData {
    LocalText m_strContents;
};

// Every text shown to the player, by key, in both languages. Keys ignore letter case.
class ConstStringsManager : public SingleTon<ConstStringsManager> {
public:
    void LoadStringFiles();
    void ReadingConstStringsFile(std::string_view aConstStringsFile);
    // The first row of a key wins.
    void LoadConstStringNodes(const CsvRow& aNodeList);

    // In the current language, with "<n>" as a line break. An unknown key gives itself in upper case.
    std::string GetConstString(std::string_view aKey);
    bool HasKey(std::string_view aKey) const;
    // The keys looked up and not found so far, numbers and the empty key aside.
    const std::vector<std::string>& GetMissingKeys() const { return m_listMissingKeys; }

private:
    void NoteMissing(const std::string& aKey);

    bool m_bLoaded = false;
    std::unordered_map<std::string, ConstStringData> m_DicConstStrings;
    std::vector<std::string> m_listMissingKeys;
};

// Short for the manager's lookup.
inline std::string ConstString(std::string_view aKey)
{
    return ConstStringsManager::Instance().GetConstString(aKey);
}

} // namespace tumble
