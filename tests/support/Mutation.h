#pragma once

#include "platform/base/Random.h"

#include <string>
#include <vector>

namespace tumble {

// For fuzzing: the text after a few random cuts, repeats, changed bytes and insertions of the given pieces.
inline std::string Mutate(std::string aText, const std::vector<std::string>& aPieces)
{
    for (int lEdits = Random::Range(1, 5); lEdits > 0; --lEdits) {
        const auto lAt = std::size_t(Random::Range(0, int(aText.size()) + 1));
        const auto lLength = std::size_t(Random::Range(0, 12));
        switch (Random::Range(0, 4)) {
        case 0:
            aText.erase(lAt, lLength);
            break;
        case 1:
            aText.insert(lAt, aText.substr(lAt, lLength));
            break;
        case 2:
            aText.replace(lAt, 1, 1, char(Random::Range(0, 256)));
            break;
        default:
            aText.insert(lAt, aPieces[std::size_t(Random::Range(0, int(aPieces.size())))]);
        }
    }
    return aText;
}

} // namespace tumble
