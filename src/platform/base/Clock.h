#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tumble {

// A moment of local time. The default value lies before any that the clock gives.
struct DateTime {
    // Since the midnight that began 1970 on the device's own calendar.
    double seconds = 0;

    // Reads "2026-05-01 12:00:00".
    static std::optional<DateTime> Parse(std::string_view aText);
    double SecondsOfDay() const;
    // Replaces yyyy, MM, dd, HH, mm and ss in the pattern.
    std::string Write(std::string_view aPattern = "yyyy-MM-dd HH:mm:ss") const;
    double operator-(const DateTime& aEarlier) const { return seconds - aEarlier.seconds; }
    bool operator==(const DateTime&) const = default;
};

// The device's clock, or a replacement that moves only with the frames.
class Clock {
public:
    static DateTime Now();
    // Without a moment the device's clock is back.
    static void Replace(std::optional<DateTime> aNow);
    static void Advance(double aSeconds);
};

} // namespace tumble
