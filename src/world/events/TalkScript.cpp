/*
 * Loads a talk script into rows and answers questions about the current one. ReadingNpcData must
 * run first; after that m_nTalkBoxindex and m_nIndex select the row, and each getter looks it up
 * again, so changing either number takes effect at the next call.
 */
#include "world/events/EventObject.h"

#include "core/LogManager.h"
#include "data/CSVReader.h"
#include "platform/base/Strings.h"

namespace tumble {

void EventObject::ReadingNpcData(const std::string& aTalkFilePath)
{
    m_DicCSVData = CSVReader::Read(aTalkFilePath);
    for (int i = 0; i < std::ssize(m_DicCSVData); ++i) {
        ReadingNpcTalkingContents(m_DicCSVData[i], i);
    }
}

// The key is the row's position in the file, not its box or line number. Rows therefore keep the
// file's order, and two with the same numbers do not overwrite each other.
void EventObject::ReadingNpcTalkingContents(const CsvRow& aItemNodes, int aItor)
{
    m_DicTalkContents[aItor] = {
        .m_nTalkIndex = aItemNodes.GetInt("TalkIndex"),
        .m_nIndex = aItemNodes.GetInt("Index"),
        .m_strTalkContents = aItemNodes.GetLocalText("_Talking"),
        .m_strName = aItemNodes.GetLocalText("_Name"),
        .m_strEventType = aItemNodes.GetText("Events"),
        .m_eTalkingEventType = aItemNodes.GetEnum<eOBJECT_TALKING_EVENT>("TalkingEvents"),
        .m_strTargetEventName = aItemNodes.GetText("TargetEventName"),
        .m_nTargetTalkIndex = aItemNodes.GetInt("TargetTalkIndex"),
        .m_nTargetIndex = aItemNodes.GetInt("TargetIndex"),
    };
}

const NpcContents* EventObject::FindCurrentRow() const
{
    for (const auto& [lPosition, lRow] : m_DicTalkContents) {
        if (lRow.m_nTalkIndex == m_nTalkBoxindex && lRow.m_nIndex == m_nIndex) {
            return &lRow;
        }
    }
    return nullptr;
}

std::string EventObject::DescribeMiss(std::string_view aLookup, std::string_view aMissing) const
{
    return Format("{0} : {1}, aIndex : {2} - {3}", aLookup, m_nTalkBoxindex, m_nIndex, aMissing);
}

NpcContents EventObject::GetNpcContents() const
{
    if (const NpcContents* lRow = FindCurrentRow()) {
        return *lRow;
    }
    // The default row returned after this says NEXT_TALKING, whereas GetTalkingEvent answers NONE
    // for the same miss.
    LogManager::PushString(DescribeMiss("GetNpcContents - TalkingIndex", "Not found."), eLogType::Warning);
    return {};
}

eOBJECT_TALKING_EVENT EventObject::GetTalkingEvent() const
{
    if (const NpcContents* lRow = FindCurrentRow()) {
        return lRow->m_eTalkingEventType;
    }
    LogManager::PushString(DescribeMiss("GetTalkingEvent - TalkingIndex", "Not found."), eLogType::Warning);
    return eOBJECT_TALKING_EVENT::NONE;
}

eEVENT EventObject::GetEvent() const
{
    if (const NpcContents* lRow = FindCurrentRow()) {
        // The script holds the event as text, so it is parsed at each call. An unknown name is
        // logged as an error and a missing row as a warning, but the caller gets NONE for both.
        if (const std::optional<eEVENT> lEvent = ParseEnum<eEVENT>(lRow->m_strEventType)) {
            return *lEvent;
        }
        LogManager::PushString("'" + lRow->m_strEventType + "' is no event", eLogType::Error);
        return eEVENT::NONE;
    }
    LogManager::PushString(DescribeMiss("GetEvent - TalkingIndex", "Not found."), eLogType::Warning);
    return eEVENT::NONE;
}

std::string EventObject::GetTalkingText() const
{
    const NpcContents* lRow = FindCurrentRow();
    return lRow ? InCurrentLanguage(lRow->m_strTalkContents)
                : DescribeMiss("GetTalkingText - TalkingIndex", "Talking Not found.");
}

std::string EventObject::GetTalkerName() const
{
    const NpcContents* lRow = FindCurrentRow();
    return lRow ? InCurrentLanguage(lRow->m_strName)
                : DescribeMiss("GetTalkerName - TalkingIndex", "TalkerName Not found.");
}

std::string EventObject::GetTargetFileName() const
{
    const NpcContents* lRow = FindCurrentRow();
    return lRow ? lRow->m_strTargetEventName : DescribeMiss("GetTargetName - TargetEventName", "TalkerName Not found.");
}

int EventObject::GetTargeIndex() const
{
    // Zero is an ordinary line number, so a missing row is told by -1.
    const NpcContents* lRow = FindCurrentRow();
    return lRow ? lRow->m_nTargetIndex : -1;
}

int EventObject::GetTargetTalkindex() const
{
    const NpcContents* lRow = FindCurrentRow();
    return lRow ? lRow->m_nTargetTalkIndex : -1;
}

} // namespace tumble
