/*
 * Packs pictures into shared GL textures and tells the caller where each one lies. Find picks a
 * size level and looks for its page by the number kept in the texture's own placement; if the page
 * is gone or the texture has changed, Upload writes the pixels again, asking Place for room only
 * when there is no page. Because pages are known by number, dropping one needs no word to the
 * textures: their next lookup simply fails. Find stamps pages with the current picture's number,
 * and Trim goes by those stamps, so it belongs after a picture's last Find.
 */
#include "platform/graphics/render/Atlas.h"

#include <GLES2/gl2.h>
#include <stb/stb_rect_pack.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tumble {
namespace {

constexpr int kPageSide = 1024;
// Areas are compared with the rim included: a picture of 198 by 198 takes 200 * 200 = 40000 and
// still counts as small.
constexpr int kLargestSmallArea = 200 * 200;
constexpr int kLargestSharedArea = 700 * 700;
constexpr std::size_t kBudgetBytes = std::size_t(32) << 20U;
// One halving from just above this leaves about 1.1 texels to the pixel, so a halved picture is
// still not stretched.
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
    // Two channels are summed at once, each with eight spare bits above it. Four times 255 plus
    // the 2 for rounding is 1022, which needs ten bits, so no sum runs into its neighbour.
    constexpr Pixel kEveryOtherByte = 0x00ff00ffU;
    Pixel lEven = 0x00020002U;
    Pixel lOdd = lEven;
    for (const Pixel lPixel : aPixels) {
        lEven += lPixel & kEveryOtherByte;
        lOdd += lPixel >> 8U & kEveryOtherByte;
    }
    // The masks drop the bits that the shift pushes down from the upper channel into the lower
    // one's spare bits.
    return (lEven >> 2U & kEveryOtherByte) | (lOdd >> 2U & kEveryOtherByte) << 8U;
}

Picture Halved(const Picture& aPicture)
{
    // Odd sizes round up: 5 by 3 becomes 3 by 2. At() repeats the last column or row there, so the
    // loops push exactly this many pixels.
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

// Writes the picture into the bound page with a rim of one pixel, so that filtering at an edge never reads a neighbour.
// A picture that repeats continues there from its other side.
void WriteWithRim(const Picture& aPicture, Vec2 aCorner, bool aRepeats)
{
    // Offsets count from the picture's own corner, so -1 is the rim. The corner must therefore be
    // at least 1 from the page's edge, as Place sees to.
    const auto lWrite = [&](int aX, int aY, int aWidth, int aHeight, const Pixel* aPixels) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, GLint(aCorner.x) + aX, GLint(aCorner.y) + aY, aWidth, aHeight, GL_RGBA,
                        GL_UNSIGNED_BYTE, aPixels);
    };
    lWrite(0, 0, aPicture.width, aPicture.height, aPicture.pixels.data());
    lWrite(0, -1, aPicture.width, 1, aPicture.pixels.data());
    lWrite(0, aPicture.height, aPicture.width, 1, &aPicture.pixels[aPicture.pixels.size() - aPicture.width]);
    // The side columns run from -1 to the height, which fills the rim's corners too. With a width
    // of 64, a repeating picture takes column 63 for -1 and column 0 for 64. Only the sides wrap;
    // the rows above and below copy the nearest row.
    for (const int lX : {-1, aPicture.width}) {
        std::vector<Pixel> lColumn;
        for (int lY = -1; lY <= aPicture.height; ++lY) {
            lColumn.push_back(aPicture.At(aRepeats ? (lX + aPicture.width) % aPicture.width : lX, lY));
        }
        lWrite(lX, -1, 1, aPicture.height + 2, lColumn.data());
    }
}

std::uint32_t NewPageNumber()
{
    // Shared by all atlases and not reset by Clear, so an old placement does not match a newer
    // page by chance.
    static std::uint32_t sLast = 0;
    return ++sLast;
}

} // namespace

// Owns one GL texture and the packer that shares it out. It must stay at one address: the packer
// keeps pointers into itself and into nodes, which is why pages are held by pointer and nodes is
// not resized.
struct Atlas::Page {
    Page(Kind aKind, int aWidth, int aHeight) : kind(aKind), size(aWidth, aHeight), nodes(aWidth)
    {
        // With as many nodes as the page is wide, the packer need not round widths up.
        stbrp_init_target(&packer, aWidth, aHeight, nodes.data(), aWidth);
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // The default filter expects mipmaps, and without them the texture would read as black.
        // Clamping is what GLES2 demands of sizes that are not powers of two, which a page for a
        // single picture may have.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, aWidth, aHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    ~Page() { glDeleteTextures(1, &name); }

    bool Pack(stbrp_rect& aRoom) { return stbrp_pack_rects(&packer, &aRoom, 1) != 0; }

    std::uint32_t number = NewPageNumber();
    // The value of m_nPicture when something on this page was last asked for.
    std::uint64_t lastPicture = 0;
    Kind kind;
    Vec2 size;
    GLuint name = 0;
    stbrp_context packer{};
    std::vector<stbrp_node> nodes;
};

Atlas::Atlas()
{
#ifdef __GLIBC__
    // Pictures come and go by the megabyte. Left to itself, this allocator would keep the holes that they leave.
    mallopt(M_MMAP_THRESHOLD, 1 << 19);
#endif
}

// Defined here because destroying the list needs the complete Page.
Atlas::~Atlas() = default;

Atlas::Page* Atlas::FindPage(const Texture::Placement& aPlacement) const
{
    const auto lFound = std::find_if(m_listPages.begin(), m_listPages.end(),
                                     [&](const auto& aPage) { return aPage->number == aPlacement.page; });
    return lFound == m_listPages.end() ? nullptr : lFound->get();
}

Atlas::Entry Atlas::Find(const Texture& aTexture, float aTexelsPerPixel)
{
    std::size_t lHalvings = 0;
    // The bound on lHalvings keeps the index inside m_Placements. With three placements, 5 texels
    // to the pixel become 2.5, then 1.25, and the third placement is used.
    while (aTexture.IsBaked() && lHalvings + 1 < aTexture.m_Placements.size() &&
           aTexelsPerPixel > kMostTexelsPerPixel) {
        aTexelsPerPixel /= 2;
        ++lHalvings;
    }
    Texture::Placement& lPlacement = aTexture.m_Placements[lHalvings];
    Page* lPage = FindPage(lPlacement);
    if (!lPage || lPlacement.revision != aTexture.GetRevision()) {
        lPage = &Upload(aTexture, lHalvings, lPlacement);
    }
    lPage->lastPicture = m_nPicture;
    return {lPage->name, Rect::Between(lPlacement.area.Min() / lPage->size, lPlacement.area.Max() / lPage->size)};
}

Atlas::Page& Atlas::Upload(const Texture& aTexture, std::size_t aHalvings, Texture::Placement& aPlacement)
{
    Picture lPicture{aTexture.GetWidth(), aTexture.GetHeight(), aTexture.ReadPixels()};
    for (std::size_t i = 0; i < aHalvings; ++i) {
        lPicture = Halved(lPicture);
    }
    // A page that still exists means only the contents changed, so the same room is written over.
    // This relies on the texture keeping its size.
    Page* lPage = FindPage(aPlacement);
    if (!lPage) {
        lPage = &Place(aPlacement, lPicture.width + 2, lPicture.height + 2);
    }
    aPlacement.revision = aTexture.GetRevision();
    glBindTexture(GL_TEXTURE_2D, lPage->name);
    WriteWithRim(lPicture, aPlacement.area.Min(), aTexture.Repeats());
    return *lPage;
}

// The size includes the rim; the placement's area, in pixels, does not.
Atlas::Page& Atlas::Place(Texture::Placement& aPlacement, int aWidth, int aHeight)
{
    // A picture of 300 by 200 needs 302 * 202 = 61004 and goes to a Large page. One of 1200 by 10
    // has little area but is wider than kPageSide, so it gets a page of its own.
    const int lArea = aWidth * aHeight;
    const bool lAlone = lArea > kLargestSharedArea || std::max(aWidth, aHeight) > kPageSide;
    const Kind lKind = lAlone ? Kind::Alone : (lArea > kLargestSmallArea ? Kind::Large : Kind::Small);
    stbrp_rect lRoom{};
    lRoom.w = aWidth;
    lRoom.h = aHeight;
    // Pack takes the room as soon as it succeeds, so the kind is tested first. An Alone page is
    // filled by its first picture and turns down all others.
    auto lPage = std::find_if(m_listPages.begin(), m_listPages.end(),
                              [&](const auto& aPage) { return aPage->kind == lKind && aPage->Pack(lRoom); });
    if (lPage == m_listPages.end()) {
        const int lSharedWidth = lKind == Kind::Small ? 2 * kPageSide : kPageSide;
        // The insertion may move the list, so the iterator is taken anew.
        lPage = m_listPages.insert(
            lPage, std::make_unique<Page>(lKind, lAlone ? aWidth : lSharedWidth, lAlone ? aHeight : kPageSide));
        (*lPage)->Pack(lRoom);
    }
    aPlacement.page = (*lPage)->number;
    aPlacement.area = {float(lRoom.x + 1), float(lRoom.y + 1), float(aWidth - 2), float(aHeight - 2)};
    return **lPage;
}

void Atlas::Trim()
{
    // Newest first, so that the running sum below reaches the oldest pages last. At 8 MiB for each
    // Small page, four fit the budget and a fifth goes, unless the last picture used it.
    std::stable_sort(m_listPages.begin(), m_listPages.end(),
                     [](const auto& aOne, const auto& aOther) { return aOne->lastPicture > aOther->lastPicture; });
    std::size_t lBytes = 0;
    std::erase_if(m_listPages, [&](const auto& aPage) {
        lBytes += std::size_t(aPage->size.x * aPage->size.y) * sizeof(Pixel);
        return lBytes > kBudgetBytes && aPage->lastPicture != m_nPicture;
    });
    // Only after the comparison above; any earlier and no page would count as drawn in the last
    // picture.
    ++m_nPicture;
}

// Deletes GL textures, so the context must still be current.
void Atlas::Clear()
{
    m_listPages.clear();
}

} // namespace tumble
