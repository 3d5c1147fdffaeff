/*
 * Checks by text search alone that a message opens with a path, a line number and a colon.
 */
#include "support/ContentRefusal.h"

namespace tumble {

bool NamesFileAndLine(std::string_view aMessage)
{
    constexpr auto kNone = std::string_view::npos;
    const std::size_t lEnd = aMessage.find(": ");
    const std::size_t lColon = aMessage.substr(0, lEnd).rfind(':');
    if (lEnd == kNone || lColon == kNone || lColon == 0) {
        return false;
    }
    const std::string_view lFile = aMessage.substr(0, lColon);
    const std::string_view lLine = aMessage.substr(lColon + 1, lEnd - lColon - 1);
    // In "a.yaml:12: bad", lColon is 6 and lEnd is 9, leaving "12"; "07" fails.
    return lFile.find(' ') == kNone && !lLine.empty() && lLine.front() != '0' &&
           lLine.find_first_not_of("0123456789") == kNone;
}

} // namespace tumble
