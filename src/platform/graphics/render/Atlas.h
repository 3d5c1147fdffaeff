#pragma once

#include "platform/graphics/Texture.h"

namespace tumble {

// The driver's textures. Each picture is packed into a page when it is first drawn: the small ones, which are many and
// drawn in turns, share pages with each other alone, so that a crowd or a screen rarely needs a second page.
class Atlas {
public:
    // A picture's page, as the driver names it, and its area there in fractions of the page.
    struct Entry {
        unsigned page = 0;
        Rect area;
    };

    Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    // A picture that is drawn much smaller than it was baked is kept at half or quarter size: it shimmers less and
    // takes less room.
    Entry Find(const Texture& aTexture, float aTexelsPerPixel);

    // Between two pictures: gives up the pages that were drawn longest ago, until the rest fit the budget. Those of
    // the last picture always stay. What was on a page is packed again when it is next drawn.
    void Trim();
    void Clear();

private:
    enum class Kind { Small, Large, Alone };
    struct Page;

    Page* FindPage(const Texture::Placement& aPlacement) const;
    Page& Place(Texture::Placement& aPlacement, int aWidth, int aHeight);
    Page& Upload(const Texture& aTexture, std::size_t aHalvings, Texture::Placement& aPlacement);

    std::vector<std::unique_ptr<Page>> m_listPages;
    std::uint64_t m_nPicture = 0;
};

} // namespace tumble
