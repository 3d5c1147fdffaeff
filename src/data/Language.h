#pragma once

#include <array>
#include <string>

namespace tumble {

// The languages. A member's name also heads that language's columns in the tables.
enum class eSERVICE_LOCATIONS { KOR, ENG, MAX };

// One text in each language, by eSERVICE_LOCATIONS.
using LocalText = std::array<std::string, static_cast<std::size_t>(eSERVICE_LOCATIONS::MAX)>;

// The language of the settings.
eSERVICE_LOCATIONS GetCurrentLanguage();
// The language that the system is set to, which the settings take at the first start.
eSERVICE_LOCATIONS GetDeviceLanguage();
const std::string& InLanguage(const LocalText& aText, eSERVICE_LOCATIONS aLanguage);
const std::string& InCurrentLanguage(const LocalText& aText);

} // namespace tumble
