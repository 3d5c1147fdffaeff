/*
 * Loads the game's texts from a table once and looks them up by key, ignoring letter case. The
 * language is chosen at each lookup, and a missing key is noted and shown in place of its text.
 */
#include "data/ConstStringsManager.h"

#include "BuildSettings.h"
#include "core/LogManager.h"
#include "data/CSVReader.h"
#include "platform/base/Strings.h"

namespace tumble {

void ConstStringsManager::LoadStringFiles()
{
    if (!m_bLoaded) {
        ReadingConstStringsFile("DataTable/CSV/ConstStrings");
    }
}

void ConstStringsManager::ReadingConstStringsFile(std::string_view aConstStringsFile)
{
    for (const CsvRow& lRow : CSVReader::Read(aConstStringsFile)) {
        LoadConstStringNodes(lRow);
    }
    // Set only after the last row, so a load that throws does not count as done.
    m_bLoaded = true;
}

void ConstStringsManager::LoadConstStringNodes(const CsvRow& aNodeList)
{
    // The reader turns a key that looks like a number into one, so such keys are refused.
    if (!std::holds_alternative<std::string>(aNodeList.GetCell("Key").mValue)) {
        aNodeList.Fail("Key", "is a number");
    }
    ConstStringData lData{aNodeList.GetLocalText("")};
    // The phrase that confirms erasing a save is a build setting, so the table cannot spell it out.
    for (std::string& lText : lData.m_strContents) {
        lText = ReplaceAll(lText, "<phrase>", build::kResetPhrase);
    }
    // When a key comes twice, the first row stays.
    m_DicConstStrings.try_emplace(ToUpper(aNodeList.GetText("Key")), std::move(lData));
}

std::string ConstStringsManager::GetConstString(std::string_view aKey)
{
    const std::string lKey = ToUpper(aKey);
    const auto lFound = m_DicConstStrings.find(lKey);
    if (lFound == m_DicConstStrings.end()) {
        NoteMissing(lKey);
        // The key is in capitals by now, and so is its break mark: "a<n>b" shows as A and B on two
        // lines.
        return ReplaceAll(lKey, "<N>", "\n");
    }
    return ReplaceAll(InCurrentLanguage(lFound->second.m_strContents), "<n>", "\n");
}

bool ConstStringsManager::HasKey(std::string_view aKey) const
{
    return m_DicConstStrings.contains(ToUpper(aKey));
}

void ConstStringsManager::NoteMissing(const std::string& aKey)
{
    LogManager::PushString("### has no Key - " + aKey + " ####", eLogType::Error);
    // Empty and numeric keys are logged but not listed, and others are listed once.
    if (!aKey.empty() && !ParseDouble(aKey) && std::ranges::count(m_listMissingKeys, aKey) == 0) {
        m_listMissingKeys.push_back(aKey);
    }
}

} // namespace tumble
