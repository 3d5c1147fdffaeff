/*
 * Holds pictures as premultiplied pixels, either given in memory or read from a baked file at the
 * first access to a pixel. Empty m_Pixels mean that the file has not been read into the texture
 * yet, and At fills them. SetPixel and Resize raise the revision, by which holders of derived
 * pictures, such as SpriteView's outline, notice a change.
 */
#include "platform/graphics/Texture.h"

#include "platform/base/Log.h"
#include "platform/content/Resources.h"
#include "platform/graphics/BakedArt.h"
#include "platform/graphics/Sprite.h"
#include "platform/storage/Files.h"

#include <fstream>
#include <stb/stb_image_write.h>

namespace tumble {
namespace {

Pixel Pack(float aRed, float aGreen, float aBlue, float aAlpha)
{
    // Rounds to the nearest step after clamping, so 0.5 becomes 128. The caller decides whether
    // the colours are multiplied by alpha.
    const auto lByte = [](float aValue) { return Pixel(std::lround(Clamp01(aValue) * 255)); };
    return lByte(aRed) | lByte(aGreen) << 8U | lByte(aBlue) << 16U | lByte(aAlpha) << 24U;
}

Pixel White(std::uint8_t aAlpha)
{
    // Copies the alpha into all four bytes, which is white once multiplied by alpha: 0x80 gives
    // 0x80808080.
    return aAlpha * 0x01010101U;
}

} // namespace

AssetRef<Texture> Texture::LoadAsset(std::string_view aPath)
{
    const AssetRef<Sprite> lSprite = Resources::Load<Sprite>(aPath);
    return lSprite ? lSprite->GetTexture() : nullptr;
}

std::shared_ptr<Texture> Texture::FromCoverage(int aWidth, int aHeight, std::span<const std::uint8_t> aCoverage)
{
    std::vector<Pixel> lPixels(aCoverage.size());
    std::transform(aCoverage.begin(), aCoverage.end(), lPixels.begin(), White);
    return std::make_shared<Texture>(aWidth, aHeight, std::move(lPixels));
}

Texture::Texture(int aWidth, int aHeight, std::vector<Pixel> aPixels)
    : m_nWidth(std::max(aWidth, 1)), m_nHeight(std::max(aHeight, 1)), m_Pixels(std::move(aPixels))
{
    // Pads missing pixels with clear ones and cuts off extra ones. As both sides are at least 1,
    // the result is never empty and cannot pass for an unread baked picture.
    m_Pixels.resize(std::size_t(m_nWidth) * m_nHeight);
}

Texture::Texture(int aWidth, int aHeight, Source aSource)
    : m_nWidth(aWidth), m_nHeight(aHeight), m_Source(std::move(aSource))
{
}

std::vector<Pixel> Texture::ReadPixels() const
{
    if (!m_Pixels.empty()) {
        return m_Pixels;
    }
    std::vector<std::uint32_t> lWords(m_Source.length);
    std::ifstream lFile(Resources::LocateFile(m_Source.file), std::ios::binary);
    lFile.seekg(std::streamoff(m_Source.offset * sizeof(Pixel)));
    lFile.read(reinterpret_cast<char*>(lWords.data()), std::streamsize(lWords.size() * sizeof(Pixel)));
    std::vector<Pixel> lPixels(std::size_t(m_nWidth) * m_nHeight);
    // A failed read skips the decoding and leaves all pixels clear. At keeps that result, so it
    // does not try the file again.
    if (!lFile || !baked::DecodePixels(lWords, lPixels)) {
        Log::Error(m_Source.file + ": the baked picture is missing or damaged");
    }
    return lPixels;
}

Pixel& Texture::At(int aX, int aY) const
{
    // Callers check Holds first, as the index is not checked here.
    if (m_Pixels.empty()) {
        m_Pixels = ReadPixels();
    }
    return m_Pixels[std::size_t(aY) * m_nWidth + aX];
}

Color Texture::GetPixel(int aX, int aY) const
{
    const Pixel lPixel = Holds(aX, aY) ? At(aX, aY) : 0;
    const auto lByte = [lPixel](unsigned aShift) { return float(lPixel >> aShift & 0xffU); };
    const float lAlpha = lByte(24);
    // Undoes the multiplication by alpha: a red byte of 64 under an alpha of 128 gives 0.5. An
    // alpha of 0 must not be divided by.
    return lAlpha > 0 ? Color{lByte(0) / lAlpha, lByte(8) / lAlpha, lByte(16) / lAlpha, lAlpha / 255} : colors::kClear;
}

void Texture::SetPixel(int aX, int aY, const Color& aColor)
{
    if (Holds(aX, aY)) {
        At(aX, aY) = Pack(aColor.r * aColor.a, aColor.g * aColor.a, aColor.b * aColor.a, aColor.a);
        ++m_nRevision;
    }
}

void Texture::Resize(int aWidth, int aHeight)
{
    // The assignment replaces every member, the baked source included, and would set the revision
    // back to 0. An outline made from an earlier state could then seem current.
    const std::uint32_t lRevision = m_nRevision;
    *this = Texture(aWidth, aHeight);
    m_nRevision = lRevision + 1;
}

std::shared_ptr<Texture> Texture::Copy() const
{
    return std::make_shared<Texture>(m_nWidth, m_nHeight, ReadPixels());
}

std::shared_ptr<Texture> Texture::Outlined(int aSize, int aBlur) const
{
    const int lReach = std::max(aSize, 0);
    // With size 3 and blur 2 the fade is 3: the strength is 1 up to a distance of 1, then 2/3 at
    // 2, 1/3 at 3 and 0 at 4. The outline keeps the size of the source, so growth past its edges
    // is cut off.
    const float lFade = float(std::clamp(aBlur, 0, lReach) + 1);
    auto lOutline = std::make_shared<Texture>(m_nWidth, m_nHeight);
    const auto lSpread = [&](int aX, int aY, float aAlpha) {
        for (int lY = std::max(aY - lReach, 0); lY <= std::min(aY + lReach, m_nHeight - 1); ++lY) {
            for (int lX = std::max(aX - lReach, 0); lX <= std::min(aX + lReach, m_nWidth - 1); ++lX) {
                const float lStrength = Clamp01((float(lReach + 1) - float(std::hypot(lX - aX, lY - aY))) / lFade);
                // The strongest spread wins, so overlapping ones do not add up. Whole words can be
                // compared because their four bytes are equal.
                lOutline->At(lX, lY) = std::max(lOutline->At(lX, lY), White(std::uint8_t(aAlpha * lStrength * 255)));
            }
        }
    };
    for (int lY = 0; lY < m_nHeight; ++lY) {
        for (int lX = 0; lX < m_nWidth; ++lX) {
            if (const float lAlpha = GetPixel(lX, lY).a; lAlpha > 0) {
                lSpread(lX, lY, lAlpha);
            }
        }
    }
    return lOutline;
}

void Texture::SavePng(const std::string& aFile) const
{
    std::vector<Pixel> lStraight;
    lStraight.reserve(std::size_t(m_nWidth) * m_nHeight);
    for (int lY = 0; lY < m_nHeight; ++lY) {
        for (int lX = 0; lX < m_nWidth; ++lX) {
            // PNG stores colours that are not multiplied by alpha, so they go through GetPixel and
            // are packed as they come.
            const Color lColor = GetPixel(lX, lY);
            lStraight.push_back(Pack(lColor.r, lColor.g, lColor.b, lColor.a));
        }
    }
    std::string lBytes;
    const auto lAppend = [](void* aBytes, void* aData, int aSize) {
        static_cast<std::string*>(aBytes)->append(static_cast<const char*>(aData), aSize);
    };
    stbi_write_png_to_func(lAppend, &lBytes, m_nWidth, m_nHeight, sizeof(Pixel), lStraight.data(), 0);
    Files::Write(aFile, lBytes);
}

} // namespace tumble
