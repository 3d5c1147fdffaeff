/*
 * Splits a length of time into days, hours, minutes and seconds, and formats it with the constant
 * string for the largest unit that is above zero.
 */
#include "data/DurationText.h"

#include "data/ConstStringsManager.h"
#include "platform/base/Strings.h"

namespace tumble {

std::string DescribeDuration(float aTotalSec, const std::string& aKeyStem)
{
    // NaN has no integer value, so it must leave before the conversion.
    if (std::isnan(aTotalSec)) {
        return {};
    }
    const int lTotal = TruncateToInt(aTotalSec);
    // 90061 seconds give 1 day, 1 hour, 1 minute and 1 second, and so take format "0".
    const int lSeconds = lTotal % 60;
    const int lMinutes = lTotal / 60 % 60;
    const int lHours = lTotal / 3600 % 24;
    const int lDays = lTotal / 86400;
    if (lDays > 0) {
        return Format(ConstString(aKeyStem + "0"), lDays, lHours, lMinutes, lSeconds);
    }
    if (lHours > 0) {
        return Format(ConstString(aKeyStem + "1"), lHours, lMinutes, lSeconds);
    }
    if (lMinutes > 0) {
        return Format(ConstString(aKeyStem + "2"), lMinutes, lSeconds);
    }
    return Format(ConstString(aKeyStem + "3"), lSeconds);
}

} // namespace tumble
