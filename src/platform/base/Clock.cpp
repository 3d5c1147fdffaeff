/*
 * Treats a moment as seconds since 1970 counted in local calendar time, so Parse and Write use the
 * UTC functions and apply no zone. Only Now deals with the zone, by adding the device's offset. A
 * replacement is returned as it stands and moves only through Advance.
 */
#include "platform/base/Clock.h"

#include "platform/base/Strings.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace tumble {
namespace {

constexpr double kSecondsPerDay = 86400;

std::optional<DateTime> sReplacement;

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view aText)
{
    const std::string lText(aText);
    std::tm lFields{};
    const char* lEnd = strptime(lText.c_str(), "%Y-%m-%d %H:%M:%S", &lFields);
    // Text left over after the seconds is refused as well.
    if (!lEnd || *lEnd != '\0') {
        return std::nullopt;
    }
    return DateTime{double(timegm(&lFields))};
}

double DateTime::SecondsOfDay() const
{
    // The floor keeps moments before 1970 in range: -1 gives 86399, where a truncating remainder
    // would give -1.
    return seconds - std::floor(seconds / kSecondsPerDay) * kSecondsPerDay;
}

std::string DateTime::Write(std::string_view aPattern) const
{
    const auto lWhole = std::time_t(std::floor(seconds));
    std::tm lFields{};
    gmtime_r(&lWhole, &lFields);
    const std::pair<const char*, int> lPlaces[] = {{"yyyy", lFields.tm_year + 1900}, {"MM", lFields.tm_mon + 1},
                                                   {"dd", lFields.tm_mday},          {"HH", lFields.tm_hour},
                                                   {"mm", lFields.tm_min},           {"ss", lFields.tm_sec}};
    std::string lText(aPattern);
    for (const auto& [lPlace, lValue] : lPlaces) {
        // The digits put in hold no letters, so a later place cannot match them.
        lText = ReplaceAll(lText, lPlace, ToText(lValue, "00"));
    }
    return lText;
}

DateTime Clock::Now()
{
    if (sReplacement) {
        return *sReplacement;
    }
    const auto lNow = std::chrono::system_clock::now();
    const std::time_t lWhole = std::chrono::system_clock::to_time_t(lNow);
    std::tm lFields{};
    localtime_r(&lWhole, &lFields);
    // The offset includes daylight saving: at two hours east of UTC, 7200 seconds are added.
    return {std::chrono::duration<double>(lNow.time_since_epoch()).count() + double(lFields.tm_gmtoff)};
}

void Clock::Replace(std::optional<DateTime> aNow)
{
    sReplacement = aNow;
}

void Clock::Advance(double aSeconds)
{
    if (sReplacement) {
        sReplacement->seconds += aSeconds;
    }
}

} // namespace tumble
