#include "platform/base/Enums.h"

namespace tumble::detail {

// The compiler spells the values as a list, "... Values = {(eKIND)-1, eKIND::FIRST, ...}", in which those that
// are no members are casts of numbers.
std::vector<EnumMember> ReadEnumMembers(std::string_view aSpelling, const std::vector<int>& aValues)
{
    std::string_view lRest = aSpelling.substr(aSpelling.find("Values = "));
    lRest = lRest.substr(0, lRest.find_last_not_of("]}>") + 1);
    std::vector<EnumMember> lMembers;
    for (const int lValue : aValues) {
        const std::string_view lItem = lRest.substr(0, lRest.find(','));
        lRest.remove_prefix(std::min(lItem.size() + 1, lRest.size()));
        const std::size_t lLastMark = lItem.find_last_of(":) ");
        if (lLastMark != std::string_view::npos && lItem[lLastMark] == ':') {
            lMembers.push_back({lItem.substr(lLastMark + 1), lValue});
        }
    }
    return lMembers;
}

} // namespace tumble::detail
