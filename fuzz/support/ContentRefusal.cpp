#include "support/ContentRefusal.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tumble {

bool NamesFileAndLine(std::string_view aMessage)
{
    const std::size_t lColon = aMessage.find(": ");
    const std::string_view lWhere = aMessage.substr(0, lColon);
    const std::size_t lLineStart = lWhere.rfind(':') + 1;
    const std::string_view lLine = lWhere.substr(lLineStart);
    return lColon != std::string_view::npos && lLineStart > 1 && !lLine.empty() && lLine.front() != '0' &&
           lLine.find_first_not_of("0123456789") == std::string_view::npos &&
           lWhere.substr(0, lLineStart - 1).find(' ') == std::string_view::npos;
}

void StopAsFinding(std::string_view aWhat, std::string_view aMessage)
{
    std::fprintf(stderr, "==== %s:\n%s\n", std::string(aWhat).c_str(), std::string(aMessage).c_str());
    std::abort();
}

} // namespace tumble
