#pragma once

#include "Xml.h"

#include <array>
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <memory>

namespace tumble::bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface MakeSurface(int aWidth, int aHeight);
Canvas MakeCanvas(const Surface& aSurface);

// What an SVG file says about one of its sprites. Lengths are reference units from the sprite's top left.
struct ArtSprite {
    // Empty for a file that is one sprite.
    std::string id;
    std::string path;
    double width = 0;
    double height = 0;
    double scale = 2;
    std::array<double, 2> pivot{};
    std::array<double, 4> border{};
    bool repeats = false;
};

// An SVG file with its includes in place: the sprites that it declares, and the means to draw each.
class ArtFile {
public:
    // Throws, naming file and line, when the file or one that it includes is faulty.
    ArtFile(const Path& aFile, const Path& aContent);

    // The file and all that it includes, found without parsing them.
    static std::vector<Path> Sources(const Path& aFile, const Path& aContent);

    const Path& GetFile() const { return m_File; }
    const std::string& GetSheetPath() const { return m_SheetPath; }
    const std::vector<ArtSprite>& GetSprites() const { return m_Sprites; }

    // A picture of the sprite with aScale pixels to the reference unit.
    Surface Render(const ArtSprite& aSprite, double aScale) const;

private:
    void CollectSprites(XmlNode& aRoot);
    void Load(const XmlNode& aRoot);

    Path m_File;
    std::string m_SheetPath;
    std::vector<ArtSprite> m_Sprites;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> m_Handle{nullptr, g_object_unref};
};

} // namespace tumble::bake
