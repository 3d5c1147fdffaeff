#include "platform/base/Log.h"

#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

namespace tumble {
namespace {

int sErrorCount = 0;
std::string sLastError;

// A closed or full standard error must not become an error of its own.
void WriteLine(const std::string& aLine)
{
    std::fputs(aLine.c_str(), stderr);
}

} // namespace

void Log::Error(std::string_view aMessage)
{
    // An error in a frame hook comes sixty times a second; it is counted each time but written once.
    if (sErrorCount++ == 0 || aMessage != sLastError) {
        WriteLine(fmt::format("error: {}\n", aMessage));
    }
    sLastError = aMessage;
}

void Log::Notice(std::string_view aMessage)
{
    WriteLine(fmt::format("{}\n", aMessage));
}

int Log::ErrorCount()
{
    return sErrorCount;
}

const std::string& Log::LastError()
{
    return sLastError;
}

void Log::ResetErrors()
{
    sErrorCount = 0;
}

void Fail(const std::string& aMessage)
{
    throw std::runtime_error(aMessage);
}

void ReportError(std::string_view aWhere, const std::exception& aError)
{
    Log::Error(fmt::format("{}: {}", aWhere, aError.what()));
}

} // namespace tumble
