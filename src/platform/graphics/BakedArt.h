#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The files that the bake tool writes and the game reads.
//
// The index has one line per sprite, in document order, with four tab-separated fields: the sprite's path, its sheet's
// path, its pixel file, and these numbers: offset and length in that file (in 32-bit words), width and height in
// pixels, width and height in reference units, pivot x and y, the four borders, 1 if it repeats, and the x and y of
// each corner of its hull. A pixel file holds run-length coded, premultiplied RGBA rows, top first.
namespace tumble::baked {

inline constexpr std::string_view kArtIndex = "art/index.txt";

// A count with this bit is followed by one pixel that repeats; a count without it by that many pixels.
inline constexpr std::uint32_t kRunBit = 0x80000000U;

inline std::vector<std::uint32_t> EncodePixels(std::span<const std::uint32_t> aPixels)
{
    constexpr std::size_t kShortestRun = 3;
    std::vector<std::uint32_t> lWords;
    std::size_t lWritten = 0;
    const auto lWriteLiterals = [&](std::size_t aEnd) {
        if (aEnd > lWritten) {
            const auto lLiterals = aPixels.subspan(lWritten, aEnd - lWritten);
            lWords.push_back(static_cast<std::uint32_t>(lLiterals.size()));
            lWords.insert(lWords.end(), lLiterals.begin(), lLiterals.end());
        }
    };
    for (std::size_t lBegin = 0, lEnd = 0; lBegin < aPixels.size(); lBegin = lEnd) {
        while (lEnd < aPixels.size() && aPixels[lEnd] == aPixels[lBegin]) {
            ++lEnd;
        }
        if (lEnd - lBegin >= kShortestRun) {
            lWriteLiterals(lBegin);
            lWords.push_back(kRunBit | static_cast<std::uint32_t>(lEnd - lBegin));
            lWords.push_back(aPixels[lBegin]);
            lWritten = lEnd;
        }
    }
    lWriteLiterals(aPixels.size());
    return lWords;
}

// False when the words do not fill the pixels exactly.
inline bool DecodePixels(std::span<const std::uint32_t> aWords, std::span<std::uint32_t> aPixels)
{
    while (!aWords.empty()) {
        const bool lIsRun = (aWords[0] & kRunBit) != 0;
        const std::size_t lCount = aWords[0] & ~kRunBit;
        const std::size_t lFollowing = lIsRun ? 1 : lCount;
        if (lCount > aPixels.size() || lFollowing >= aWords.size()) {
            return false;
        }
        if (lIsRun) {
            std::fill_n(aPixels.data(), lCount, aWords[1]);
        } else {
            std::copy_n(aWords.data() + 1, lCount, aPixels.data());
        }
        aWords = aWords.subspan(1 + lFollowing);
        aPixels = aPixels.subspan(lCount);
    }
    return aPixels.empty();
}

} // namespace tumble::baked
