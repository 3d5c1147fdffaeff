#pragma once

#include "world/events/ObjectEventType.h"

#include <array>
#include <string>

namespace tumble {

// One row of a talk script: line m_nIndex of talk box m_nTalkIndex.
struct NpcContents {
    int m_nTalkIndex = 0;
    int m_nIndex = 0;
    // Both by language.
    std::array<std::string, 2> m_strTalkContents;
    std::array<std::string, 2> m_strName;
    // The name of the event that is posted when the talk ends on this row.
    std::string m_strEventType;
    eOBJECT_TALKING_EVENT m_eTalkingEventType = eOBJECT_TALKING_EVENT::NEXT_TALKING;
    // The script that is moved to another box and line when a talk starts on this row.
    std::string m_strTargetEventName;
    int m_nTargetTalkIndex = 0;
    int m_nTargetIndex = 0;
};

} // namespace tumble
