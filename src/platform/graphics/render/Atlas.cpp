#include "platform/graphics/render/Atlas.h"

#include <GLES2/gl2.h>
#include <stb/stb_rect_pack.h>

namespace tumble {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestSmallArea = 200 * 200;
constexpr int kLargestSharedArea = 800 * 800;
constexpr std::size_t kBudgetBytes = std::size_t(72) << 20U;
constexpr float kMostTexelsPerPixel = 2.2F;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    // Beyond an edge, the edge's own pixel.
    Pixel At(int aX, int aY) const
    {
        return pixels[std::size_t(std::clamp(aY, 0, height - 1)) * width + std::clamp(aX, 0, width - 1)];
    }
};

Pixel Average(const std::array<Pixel, 4>& aPixels)
{
    constexpr Pixel kEveryOtherByte = 0x00ff00ffU;
    Pixel lEven = 0x00020002U;
    Pixel lOdd = lEven;
    for (const Pixel lPixel : aPixels) {
        lEven += lPixel & kEveryOtherByte;
        lOdd += lPixel >> 8U & kEveryOtherByte;
    }
    return (lEven >> 2U & kEveryOtherByte) | (lOdd >> 2U & kEveryOtherByte) << 8U;
}

Picture Halved(const Picture& aPicture)
{
    Picture lHalf{(aPicture.width + 1) / 2, (aPicture.height + 1) / 2, {}};
    lHalf.pixels.reserve(std::size_t(lHalf.width) * lHalf.height);
    for (int lY = 0; lY < aPicture.height; lY += 2) {
        for (int lX = 0; lX < aPicture.width; lX += 2) {
            lHalf.pixels.push_back(Average(
                {aPicture.At(lX, lY), aPicture.At(lX + 1, lY), aPicture.At(lX, lY + 1), aPicture.At(lX + 1, lY + 1)}));
        }
    }
    return lHalf;
}

// Adds a rim of one pixel, so that filtering at an edge never reads a neighbour. A repeating picture continues from its
// other side, unless the two sides differ in opacity: a band of hills repeats along the horizon, not upward.
Picture WithRim(const Picture& aPicture, bool aRepeats)
{
    const auto lRim = [aRepeats](Pixel aOwn, Pixel aOpposite) {
        return aRepeats && aOwn >> 24U == aOpposite >> 24U ? aOpposite : aOwn;
    };
    Picture lFramed{aPicture.width + 2, aPicture.height + 2, {}};
    lFramed.pixels.reserve(std::size_t(lFramed.width) * lFramed.height);
    for (int lY = -1; lY <= aPicture.height; ++lY) {
        const auto lRow =
            aPicture.pixels.begin() + std::ptrdiff_t(std::clamp(lY, 0, aPicture.height - 1)) * aPicture.width;
        const Pixel lLeft = lRow[0];
        const Pixel lRight = lRow[aPicture.width - 1];
        lFramed.pixels.push_back(lRim(lLeft, lRight));
        lFramed.pixels.insert(lFramed.pixels.end(), lRow, lRow + aPicture.width);
        lFramed.pixels.push_back(lRim(lRight, lLeft));
    }
    return lFramed;
}

std::uint32_t NewEpoch()
{
    static std::uint32_t sLast = 0;
    return ++sLast;
}

} // namespace

struct Atlas::Page {
    Page(Kind aKind, int aWidth, int aHeight) : kind(aKind), size(aWidth, aHeight), nodes(aWidth)
    {
        stbrp_init_target(&packer, aWidth, aHeight, nodes.data(), aWidth);
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, aWidth, aHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    ~Page() { glDeleteTextures(1, &name); }

    bool Pack(stbrp_rect& aRoom) { return stbrp_pack_rects(&packer, &aRoom, 1) != 0; }

    Kind kind;
    Vec2 size;
    GLuint name = 0;
    stbrp_context packer{};
    std::vector<stbrp_node> nodes;
};

Atlas::Atlas() : m_nEpoch(NewEpoch()) {}

Atlas::~Atlas() = default;

Atlas::Entry Atlas::Find(const Texture& aTexture, float aTexelsPerPixel)
{
    std::size_t lHalvings = 0;
    while (aTexture.IsBaked() && lHalvings + 1 < aTexture.m_Placements.size() &&
           aTexelsPerPixel > kMostTexelsPerPixel) {
        aTexelsPerPixel /= 2;
        ++lHalvings;
    }
    Texture::Placement& lPlacement = aTexture.m_Placements[lHalvings];
    if (lPlacement.epoch != m_nEpoch || lPlacement.revision != aTexture.GetRevision()) {
        Upload(aTexture, lHalvings, lPlacement);
    }
    const Page& lPage = *m_listPages[lPlacement.page];
    return {lPage.name, Rect::Between(lPlacement.area.Min() / lPage.size, lPlacement.area.Max() / lPage.size)};
}

void Atlas::Upload(const Texture& aTexture, std::size_t aHalvings, Texture::Placement& aPlacement)
{
    Picture lPicture{aTexture.GetWidth(), aTexture.GetHeight(), aTexture.ReadPixels()};
    for (std::size_t i = 0; i < aHalvings; ++i) {
        lPicture = Halved(lPicture);
    }
    lPicture = WithRim(lPicture, aTexture.Repeats());
    if (aPlacement.epoch != m_nEpoch) {
        Place(aPlacement, lPicture.width, lPicture.height);
    }
    aPlacement.revision = aTexture.GetRevision();
    glBindTexture(GL_TEXTURE_2D, m_listPages[aPlacement.page]->name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, GLint(aPlacement.area.x) - 1, GLint(aPlacement.area.y) - 1, lPicture.width,
                    lPicture.height, GL_RGBA, GL_UNSIGNED_BYTE, lPicture.pixels.data());
}

// The size includes the rim; the placement's area, in pixels, does not.
void Atlas::Place(Texture::Placement& aPlacement, int aWidth, int aHeight)
{
    const int lArea = aWidth * aHeight;
    const bool lAlone = lArea > kLargestSharedArea || std::max(aWidth, aHeight) > kPageSide;
    const Kind lKind = lAlone ? Kind::Alone : (lArea > kLargestSmallArea ? Kind::Large : Kind::Small);
    stbrp_rect lRoom{};
    lRoom.w = aWidth;
    lRoom.h = aHeight;
    auto lPage = std::find_if(m_listPages.begin(), m_listPages.end(),
                              [&](const auto& aPage) { return aPage->kind == lKind && aPage->Pack(lRoom); });
    if (lPage == m_listPages.end()) {
        lPage = m_listPages.insert(
            lPage, std::make_unique<Page>(lKind, lAlone ? aWidth : kPageSide, lAlone ? aHeight : kPageSide));
        (*lPage)->Pack(lRoom);
        m_nBytes += std::size_t((*lPage)->size.x * (*lPage)->size.y) * sizeof(Pixel);
    }
    aPlacement.epoch = m_nEpoch;
    aPlacement.page = unsigned(lPage - m_listPages.begin());
    aPlacement.area = {float(lRoom.x + 1), float(lRoom.y + 1), float(aWidth - 2), float(aHeight - 2)};
}

void Atlas::Clear()
{
    m_listPages.clear();
    m_nEpoch = NewEpoch();
    m_nBytes = 0;
    m_nWorkingBytes = 0;
}

void Atlas::ClearIfOvergrown()
{
    if (m_nWorkingBytes == 0) {
        m_nWorkingBytes = m_nBytes;
    }
    // The margin keeps a picture that needs the whole budget from being packed anew every frame.
    if (m_nBytes > std::max(kBudgetBytes, m_nWorkingBytes + m_nWorkingBytes / 2)) {
        Clear();
    }
}

} // namespace tumble
