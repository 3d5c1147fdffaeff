#pragma once

#include <string>

namespace tumble {

// A length of time in words. The constant strings aKeyStem + "0" to "3" are its formats from days, from hours, from
// minutes and for seconds alone. What is not a number gives the empty text.
std::string DescribeDuration(float aTotalSec, const std::string& aKeyStem);

} // namespace tumble
