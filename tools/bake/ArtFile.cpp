/*
 * Turns an SVG file and its includes into one document that librsvg can draw sprite by sprite. The
 * constructor parses the file into a tree, expands and checks it, reads the sprites from it while
 * adjusting it for drawing, and hands the result to librsvg as text. After that the object does
 * not change, and Render draws one sprite at a time from the loaded handle. Sources stands apart:
 * it finds the same includes by text search, so that jobs know their inputs before anything is
 * parsed.
 */
#include "ArtFile.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <set>
#include <sstream>
#include <stdexcept>

namespace tumble::bake {
namespace {

// The largest texture that every supported device can hold.
constexpr double kLargestSide = 4096;

[[noreturn]] void Fail(const XmlNode& aNode, std::string_view aMessage)
{
    throw std::runtime_error(fmt::format("{}: {}", aNode.place, aMessage));
}

// The sprites of an included sheet become parts that a picture can <use>, each in its own coordinates.
void TurnSpritesIntoParts(XmlNode& aSheet)
{
    for (XmlNode& lSprite : aSheet.children) {
        if (lSprite.name == "svg") {
            lSprite.name = "g";
            // Without x, y and viewBox the group neither shifts, scales nor clips its shapes. The
            // id is read before the old attributes are replaced.
            lSprite.attributes = {{"id", lSprite.Attribute("id")}};
        }
    }
}

// Replaces each include by the children of the file that it names; a file is taken in only once.
void ExpandIncludes(XmlNode& aParent, const Path& aContent, std::set<std::string>& aIncluded)
{
    for (XmlNode& lChild : aParent.children) {
        if (lChild.name == "xi:include") {
            const std::string lHref = lChild.Attribute("href");
            if (!std::filesystem::is_regular_file(aContent / lHref)) {
                Fail(lChild, fmt::format("there is no file \"{}\" to include", lHref));
            }
            // The href is noted before the recursion below, so files that include each other come
            // to an end. A repeated include leaves an empty node.
            lChild = aIncluded.insert(lHref).second ? ParseXml(aContent / lHref) : XmlNode{};
            // Children of an .svg go into <defs>, which draws nothing until a <use> names them;
            // those of other files are drawn where the include stood.
            lChild.name = lHref.ends_with(".svg") ? "defs" : "g";
            lChild.attributes.clear();
            TurnSpritesIntoParts(lChild);
        }
        // Runs on the replaced node too, so includes inside an included file are expanded as well.
        // Their hrefs also start from aContent, not from the file that holds them.
        ExpandIncludes(lChild, aContent, aIncluded);
    }
}

// Gathers ids in the form "#id", as a <use> writes them. aUses points into the tree, so the tree
// must not change while the pointers are in use.
void CollectLinks(const XmlNode& aNode, std::set<std::string>& aIds, std::vector<const XmlNode*>& aUses)
{
    aIds.insert('#' + aNode.Attribute("id"));
    if (aNode.name == "use") {
        aUses.push_back(&aNode);
    }
    for (const XmlNode& lChild : aNode.children) {
        CollectLinks(lChild, aIds, aUses);
    }
}

// The renderer passes over a dangling <use> in silence, which would leave a hole in the picture.
void CheckLinks(const XmlNode& aRoot)
{
    std::set<std::string> lIds;
    std::vector<const XmlNode*> lUses;
    // The whole tree is gathered before the first check, because a <use> may come before its
    // target.
    CollectLinks(aRoot, lIds, lUses);
    for (const XmlNode* lUse : lUses) {
        const std::string lTarget = lUse->Attribute(lUse->attributes.contains("href") ? "href" : "xlink:href");
        if (!lIds.contains(lTarget)) {
            Fail(*lUse, fmt::format("there is no element \"{}\" to use", lTarget));
        }
    }
}

// Reads COUNT numbers parted by spaces or commas: "64,32" gives 64 and 32. An absent or empty
// attribute gives aDefault; too few numbers are an error, not filled up from the default.
template <std::size_t COUNT>
std::array<double, COUNT> Numbers(const XmlNode& aNode, const std::string& aName, std::array<double, COUNT> aDefault)
{
    std::string lText = aNode.Attribute(aName);
    if (lText.empty()) {
        return aDefault;
    }
    std::replace(lText.begin(), lText.end(), ',', ' ');
    std::istringstream lStream(lText);
    for (double& lNumber : aDefault) {
        if (!(lStream >> lNumber)) {
            Fail(aNode, fmt::format("{} needs {} number(s)", aName, COUNT));
        }
    }
    return aDefault;
}

ArtSprite ReadSprite(const XmlNode& aNode, const XmlNode& aRoot)
{
    // Scale, pivot, border and wrap may stand on the sheet's root as a default for all its
    // sprites; a sprite's own attribute wins. The size comes from the sprite alone.
    const auto lOwner = [&](const char* aName) { return aNode.attributes.contains(aName) ? &aNode : &aRoot; };
    const auto lViewBox = Numbers<4>(aNode, "viewBox", {});
    ArtSprite lSprite;
    // Size comes before pivot, whose default is the middle. With viewBox "0 0 64 32" and nothing
    // else, the sprite is 64 by 32 and its pivot is 32, 16.
    lSprite.width = Numbers<1>(aNode, "width", {lViewBox[2]})[0];
    lSprite.height = Numbers<1>(aNode, "height", {lViewBox[3]})[0];
    lSprite.scale = Numbers<1>(*lOwner("data-scale"), "data-scale", {lSprite.scale})[0];
    lSprite.pivot = Numbers<2>(*lOwner("data-pivot"), "data-pivot", {lSprite.width / 2, lSprite.height / 2});
    lSprite.border = Numbers<4>(*lOwner("data-border"), "data-border", {});
    lSprite.repeats = lOwner("data-wrap")->Attribute("data-wrap") == "repeat";
    if (lSprite.width <= 0 || lSprite.height <= 0 || lSprite.scale <= 0) {
        Fail(aNode, "a sprite needs a width, a height and a scale above 0");
    }
    // At the default scale of 2, a side of 2000 units gives 4000 pixels and passes; 2100 gives
    // 4200 and fails. Only the sprite's own scale is checked here, not one that a caller passes to
    // Render.
    if (std::max(lSprite.width, lSprite.height) * lSprite.scale > kLargestSide) {
        Fail(aNode, fmt::format("a baked sprite may be at most {} pixels a side; lower data-scale", kLargestSide));
    }
    return lSprite;
}

std::string PathOf(const XmlNode& aNode, const std::string& aDefault)
{
    return aNode.attributes.contains("data-path") ? aNode.Attribute("data-path") : aDefault;
}

} // namespace

// A new surface is fully transparent, so whatever a drawing leaves untouched keeps alpha 0.
Surface MakeSurface(int aWidth, int aHeight)
{
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, aWidth, aHeight), cairo_surface_destroy};
}

// The cairo context holds its own reference to the surface, so either may be released first.
Canvas MakeCanvas(const Surface& aSurface)
{
    return {cairo_create(aSurface.get()), cairo_destroy};
}

// The order matters: links can point into included files, sprite paths are built from the sheet
// path, and CollectSprites changes the tree that Load then writes out.
ArtFile::ArtFile(const Path& aFile, const Path& aContent) : m_File(aFile)
{
    XmlNode lRoot = ParseXml(aFile);
    std::set<std::string> lIncluded;
    ExpandIncludes(lRoot, aContent, lIncluded);
    CheckLinks(lRoot);
    m_SheetPath = PathOf(lRoot, ResourcePathOf(aFile, aContent));
    CollectSprites(lRoot);
    // Included parts may use the xlink prefix even where the root did not declare it.
    lRoot.attributes["xmlns"] = "http://www.w3.org/2000/svg";
    lRoot.attributes["xmlns:xlink"] = "http://www.w3.org/1999/xlink";
    Load(lRoot);
}

std::vector<Path> ArtFile::Sources(const Path& aFile, const Path& aContent)
{
    std::vector<Path> lFiles{aFile};
    // The list grows while it is walked, so includes of includes are found too. An index is used
    // because push_back may move the elements.
    for (std::size_t lIndex = 0; lIndex < lFiles.size(); ++lIndex) {
        const std::string lText = ReadFile(lFiles[lIndex]);
        for (auto lAt = lText.find("<xi:include"); lAt != std::string::npos; lAt = lText.find("<xi:include", lAt + 1)) {
            // From href="parts/Eye.svg" this takes what stands between the quotes, parts/Eye.svg.
            const std::size_t lBegin = lText.find_first_of("\"'", lText.find("href", lAt)) + 1;
            const Path lIncluded = aContent / lText.substr(lBegin, lText.find_first_of("\"'", lBegin) - lBegin);
            std::error_code lError;
            // A missing file is left out here without an error; the constructor reports it when
            // the job runs. The second test keeps a file from being listed twice and ends circles
            // of includes.
            if (std::filesystem::is_regular_file(lIncluded, lError) &&
                std::find(lFiles.begin(), lFiles.end(), lIncluded) == lFiles.end()) {
                lFiles.push_back(lIncluded);
            }
        }
    }
    return lFiles;
}

// Moves every sprite of a sheet to the origin, so that each can be drawn alone into a picture of its own size.
void ArtFile::CollectSprites(XmlNode& aRoot)
{
    for (XmlNode& lChild : aRoot.children) {
        if (lChild.name == "svg" && lChild.attributes.contains("id")) {
            ArtSprite& lSprite = m_Sprites.emplace_back(ReadSprite(lChild, aRoot));
            lSprite.id = lChild.Attribute("id");
            lSprite.path = PathOf(lChild, m_SheetPath + '/' + lSprite.id);
            // The size is written out because it may have come from the viewBox; a nested <svg>
            // without one would fill the whole viewport.
            lChild.attributes["width"] = fmt::format("{}", lSprite.width);
            lChild.attributes["height"] = fmt::format("{}", lSprite.height);
            lChild.attributes.erase("x");
            lChild.attributes.erase("y");
        }
    }
    // A file without nested sprites is itself the sprite. Its id stays empty, which tells Render
    // to draw the whole document.
    if (m_Sprites.empty()) {
        m_Sprites.emplace_back(ReadSprite(aRoot, aRoot)).path = m_SheetPath;
    } else {
        // The sheet's own viewBox would scale and shift the sprites inside it.
        aRoot.attributes.erase("viewBox");
    }
    // Lets the root take the size of whichever viewport Render passes.
    aRoot.attributes["width"] = aRoot.attributes["height"] = "100%";
}

void ArtFile::Load(const XmlNode& aRoot)
{
    std::string lXml;
    aRoot.AppendTo(lXml);
    g_autoptr(GError) lError = nullptr;
    m_Handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(lXml.data()), lXml.size(), &lError));
    if (!m_Handle) {
        Fail(aRoot, lError->message);
    }
}

Surface ArtFile::Render(const ArtSprite& aSprite, double aScale) const
{
    // Sides are rounded to whole pixels, at least 1, and the canvas is scaled by the rounded size
    // so that the sprite reaches every edge. A width of 10.3 at scale 2 gives 20.6, so 21 pixels
    // and a factor of 21 / 10.3.
    const double lWidth = std::max(1.0, std::round(aSprite.width * aScale));
    const double lHeight = std::max(1.0, std::round(aSprite.height * aScale));
    Surface lSurface = MakeSurface(static_cast<int>(lWidth), static_cast<int>(lHeight));
    const Canvas lCanvas = MakeCanvas(lSurface);
    cairo_scale(lCanvas.get(), lWidth / aSprite.width, lHeight / aSprite.height);
    const RsvgRectangle lViewport{0, 0, aSprite.width, aSprite.height};
    const std::string lId = '#' + aSprite.id;
    g_autoptr(GError) lError = nullptr;
    if (rsvg_handle_render_layer(m_Handle.get(), lCanvas.get(), aSprite.id.empty() ? nullptr : lId.c_str(), &lViewport,
                                 &lError) == 0) {
        throw std::runtime_error(fmt::format("{}: {}: {}", m_File.string(), aSprite.path, lError->message));
    }
    // Finishes pending drawing, since callers read the pixel memory directly.
    cairo_surface_flush(lSurface.get());
    return lSurface;
}

} // namespace tumble::bake
