#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tumble {

// The platform's own log, on standard error. Errors are counted, so that a test can demand none.
class Log {
public:
    static void Error(std::string_view aMessage);
    // Something the player may want to know that is nobody's fault, such as a missing sound device.
    static void Notice(std::string_view aMessage);

    static int ErrorCount();
    static const std::string& LastError();
    static void ResetErrors();
};

// Throws a std::runtime_error. The error ends the hook, routine or callback that it leaves, and is logged.
[[noreturn]] void Fail(const std::string& aMessage);

void ReportError(std::string_view aWhere, const std::exception& aError);

// Runs a call so that an error leaving it ends that call only. Answers whether it ran to its end.
template <class F>
bool Guarded(std::string_view aWhere, F&& aCall)
{
    try {
        aCall();
        return true;
    } catch (const std::exception& lError) {
        ReportError(aWhere, lError);
        return false;
    }
}

} // namespace tumble
