/*
 * Bakes each SVG file into one file of encoded pixels and one text file with a line for each of
 * its sprites, then joins the text files into a single index. ArtJobs only describes this work;
 * the drawing happens later, when a job's lambda calls BakeArtFile on a worker thread.
 * WriteArtIndex reads the .sprites files back from the output folder, so it has to run after the
 * jobs.
 */
#include "Art.h"

#include "ArtFile.h"
#include "Hull.h"
#include "platform/graphics/BakedArt.h"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>
#include <stdexcept>

namespace tumble::bake {
namespace {

// Goes into each job's fingerprint. After a change to the pixel coding or to the sprite lines,
// this text must change too, or outputs in the old form still count as up to date.
constexpr const char* kRecipe = "art 1";

// Relative to the output folder.
std::string OutputName(const Path& aFile, const Path& aContent, std::string_view aExtension)
{
    return fmt::format("art/{}{}", ResourcePathOf(aFile, aContent), aExtension);
}

// Cairo keeps blue in the lowest byte; textures want red there.
std::vector<std::uint32_t> PixelsOf(const Surface& aSurface, int aCount)
{
    // One run of aCount words covers the picture, because a cairo ARGB32 row is 4 bytes a pixel
    // without padding.
    const auto* lData = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(aSurface.get()));
    std::vector<std::uint32_t> lPixels(lData, lData + aCount);
    for (std::uint32_t& lPixel : lPixels) {
        // Alpha and green stay, red and blue change places: 0xff112233 becomes 0xff332211.
        lPixel = (lPixel & 0xff00ff00U) | ((lPixel >> 16U) & 0xffU) | ((lPixel & 0xffU) << 16U);
    }
    return lPixels;
}

// Appends the sprite's pixels to aWords and answers the numbers of its index line.
std::string BakeSprite(const ArtFile& aArt, const ArtSprite& aSprite, std::vector<std::uint32_t>& aWords)
{
    const Surface lSurface = aArt.Render(aSprite, aSprite.scale);
    const int lWidth = cairo_image_surface_get_width(lSurface.get());
    const int lHeight = cairo_image_surface_get_height(lSurface.get());
    const std::vector<std::uint32_t> lPixels = PixelsOf(lSurface, lWidth * lHeight);
    if (std::ranges::none_of(lPixels, [](std::uint32_t aPixel) { return (aPixel >> 24U) != 0; })) {
        throw std::runtime_error(fmt::format("{}: {}: it is blank", aArt.GetFile().string(), aSprite.path));
    }
    const std::vector<std::uint32_t> lCoded = baked::EncodePixels(lPixels);
    // The line begins with where the sprite's words start and how many there are, counted in
    // words, not bytes. It must be built before the insert below: with 100 coded words in the
    // first sprite, the first line starts "0 100" and the second starts at 100.
    std::string lNumbers =
        fmt::format("{} {} {} {} {} {} {} {} {:d}", aWords.size(), lCoded.size(), lWidth, lHeight, aSprite.width,
                    aSprite.height, fmt::join(aSprite.pivot, " "), fmt::join(aSprite.border, " "), aSprite.repeats);
    // The corners are in baked pixels and come last, since their number differs from sprite to
    // sprite.
    for (const HullPoint lCorner : HullOf(lPixels, lWidth)) {
        lNumbers += fmt::format(" {} {}", lCorner.x, lCorner.y);
    }
    aWords.insert(aWords.end(), lCoded.begin(), lCoded.end());
    return lNumbers;
}

void BakeArtFile(const Path& aFile, const Path& aContent, const Path& aOut)
{
    const ArtFile lArt(aFile, aContent);
    const std::string lPixelFile = OutputName(aFile, aContent, ".pixels");
    std::vector<std::uint32_t> lWords;
    std::string lLines;
    for (const ArtSprite& lSprite : lArt.GetSprites()) {
        // The path stands first because WriteArtIndex cuts each line at its first tab.
        lLines += fmt::format("{}\t{}\t{}\t{}\n", lSprite.path, lArt.GetSheetPath(), lPixelFile,
                              BakeSprite(lArt, lSprite, lWords));
    }
    WriteFile(aOut / lPixelFile, {reinterpret_cast<const char*>(lWords.data()), lWords.size() * sizeof(lWords[0])});
    WriteFile(aOut / OutputName(aFile, aContent, ".sprites"), lLines);
}

std::string Lowered(std::string aText)
{
    for (char& lLetter : aText) {
        lLetter = g_ascii_tolower(lLetter);
    }
    return aText;
}

} // namespace

std::vector<Job> ArtJobs(const Path& aContent, const Path& aOut)
{
    std::vector<Job> lJobs;
    for (const Path& lFile : FindFiles(aContent, ".svg")) {
        // The lambda copies its paths, as it outlives this loop.
        lJobs.push_back(
            {ArtFile::Sources(lFile, aContent),
             {aOut / OutputName(lFile, aContent, ".sprites"), aOut / OutputName(lFile, aContent, ".pixels")},
             kRecipe,
             [=] { BakeArtFile(lFile, aContent, aOut); }});
    }
    return lJobs;
}

void WriteArtIndex(const Path& aContent, const Path& aOut)
{
    std::string lIndex;
    std::string lClashes;
    std::map<std::string, Path> lOwners;
    // Going by the SVG files, not by the .sprites files found, keeps lines of deleted art out of
    // the index.
    for (const Path& lFile : FindFiles(aContent, ".svg")) {
        const Path lLinesFile = aOut / OutputName(lFile, aContent, ".sprites");
        // A file without baked lines adds nothing, so one failed job does not stop the index.
        std::istringstream lLines(std::filesystem::exists(lLinesFile) ? ReadFile(lLinesFile) : "");
        for (std::string lLine; std::getline(lLines, lLine);) {
            const std::string lPath = lLine.substr(0, lLine.find('\t'));
            // Paths that differ only in the case of ASCII letters clash: "UI/Ok" and "ui/ok". The
            // file that sorts first keeps the path, and the index keeps its spelling.
            if (const auto [lOwner, lIsNew] = lOwners.emplace(Lowered(lPath), lFile); lIsNew) {
                lIndex += lLine + '\n';
            } else {
                lClashes += fmt::format("{}: the sprite \"{}\" is also in {}\n", lFile.string(), lPath,
                                        lOwner->second.string());
            }
        }
    }
    // Written even when there are clashes; all of them are then reported in one exception.
    WriteFile(aOut / baked::kArtIndex, lIndex);
    if (!lClashes.empty()) {
        lClashes.pop_back();
        throw std::runtime_error(lClashes);
    }
}

} // namespace tumble::bake
