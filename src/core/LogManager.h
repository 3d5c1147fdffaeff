#pragma once

#include "platform/base/Math.h"

#include <string>
#include <string_view>

namespace tumble {

enum class eLogType { Normal, Warning, Exception, Error, Special };

// The game's own trace log. It is silent: nothing that is pushed is written, kept or shown.
// What somebody has to hear about goes to the platform's Log. Only the lines of level Error are counted, so that a
// test can tell that a rule's normal path pushes none.
class LogManager {
public:
    LogManager() = delete;

    static void PushString(std::string_view /*aLogString*/, eLogType aLogType = eLogType::Normal)
    {
        if (aLogType == eLogType::Error) {
            ++m_nErrorCount;
        }
    }
    static int GetErrorCount() { return m_nErrorCount; }
    static void SetShow(bool /*aShow*/) {}
    // The log is never shown, so there is nothing to draw.
    static void PrintString() {}

    static void SetStartigRect(const Rect& aRect) { m_StartingRect = aRect; }
    static void Clear()
    {
        m_nLogCounter = 0;
        m_StrAllLogMessage.clear();
    }
    static const std::string& GetAllLogMessage() { return m_StrAllLogMessage; }
    static const std::string& GetLastMessage() { return m_StrLastMessage; }
    static bool GetShow() { return m_bShow; }

private:
    static inline Rect m_StartingRect;
    static inline std::string m_StrLastMessage;
    static inline std::string m_StrAllLogMessage;
    static inline bool m_bShow = false;
    static inline int m_nLogCounter = 0;
    static inline int m_nErrorCount = 0;
};

} // namespace tumble
