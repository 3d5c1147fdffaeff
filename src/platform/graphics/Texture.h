#pragma once

#include "platform/base/Math.h"
#include "platform/content/Asset.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tumble {

// Red in the lowest byte, alpha in the highest, the colours already multiplied by alpha.
using Pixel = std::uint32_t;

// A picture, with rows from the top. A baked one reads its pixels from the disk only when they are wanted. The renderer
// packs all small textures into shared pages, so that many of them cost no more than one.
class Texture : public Asset {
public:
    // Where a baked picture lies: a stretch of 32-bit words in a file of the resources.
    struct Source {
        std::string file;
        std::size_t offset = 0;
        std::size_t length = 0;
        bool repeats = false;
    };

    // The picture of the sprite at that path.
    static AssetRef<Texture> LoadAsset(std::string_view aPath);
    // White, with one byte of alpha for each pixel.
    static std::shared_ptr<Texture> FromCoverage(int aWidth, int aHeight, std::span<const std::uint8_t> aCoverage);

    // Without pixels, all are clear.
    Texture(int aWidth, int aHeight, std::vector<Pixel> aPixels = {});
    Texture(int aWidth, int aHeight, Source aSource);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    bool IsBaked() const { return !m_Source.file.empty(); }
    // Whether its left and right edges meet.
    bool Repeats() const { return m_Source.repeats; }

    // Outside the picture there is nothing to read or write.
    Color GetPixel(int aX, int aY) const;
    void SetPixel(int aX, int aY, const Color& aColor);
    std::vector<Pixel> ReadPixels() const;
    // Leaves every pixel clear.
    void Resize(int aWidth, int aHeight);
    // Rises with every change.
    std::uint32_t GetRevision() const { return m_nRevision; }
    std::shared_ptr<Texture> Copy() const;

    // The silhouette in white, grown by aSize pixels, of which the outer aBlur fade.
    std::shared_ptr<Texture> Outlined(int aSize, int aBlur) const;
    // Throws when the file cannot be written.
    void SavePng(const std::string& aFile) const;

private:
    friend class Atlas;

    // Where the atlas keeps the picture at full, half and quarter size.
    struct Placement {
        // No two pages ever have the same number, and none has 0.
        std::uint32_t page = 0;
        std::uint32_t revision = 0;
        Rect area;
    };

    bool Holds(int aX, int aY) const { return aX >= 0 && aY >= 0 && aX < m_nWidth && aY < m_nHeight; }
    Pixel& At(int aX, int aY) const;

    int m_nWidth = 0;
    int m_nHeight = 0;
    std::uint32_t m_nRevision = 0;
    Source m_Source;
    mutable std::vector<Pixel> m_Pixels;
    mutable std::array<Placement, 3> m_Placements;
};

} // namespace tumble
