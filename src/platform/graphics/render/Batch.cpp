/*
 * Turns quads into shaded corners, four to a quad, and gathers neighbouring quads into runs. Begin
 * has to come first for each picture, since its scale decides which size Add asks of the atlas.
 * Only the last run can grow, so quads stay in the order they were added and overlaps come out
 * right. Runs name atlas pages, which must live until the batch is drawn.
 */
#include "platform/graphics/render/Batch.h"

#include <glm/common.hpp>

namespace tumble {
namespace {

Rect BoundsOf(const Quad& aQuad)
{
    const auto& [lOne, lTwo, lThree, lFour] = aQuad.corners;
    return Rect::Between(glm::min(glm::min(lOne, lTwo), glm::min(lThree, lFour)),
                         glm::max(glm::max(lOne, lTwo), glm::max(lThree, lFour)));
}

// The picture's own edge cuts nothing that could be seen.
bool Cuts(const Rect& aClip, const Rect& aBounds)
{
    return aClip != kWholePicture && !(aClip.Contains(aBounds.Min()) && aClip.Contains(aBounds.Max()));
}

// The last two values are lit and cover. ADDITIVE covers nothing, so it only adds light. BLAZE
// moves its alpha into cover: as it fades it hides less but stays as bright.
Batch::Vertex Shade(Vec2 aPlace, Vec2 aTexel, Color aColor, Shading aShading)
{
    aColor.a = Clamp01(aColor.a);
    switch (aShading) {
    case Shading::LIT:
        return {aPlace, aTexel, aColor, 1};
    case Shading::GLOW:
        return {aPlace, aTexel, aColor * Color{2, 2, 2, 1}};
    case Shading::ADDITIVE:
        return {aPlace, aTexel, aColor, 0, 0};
    case Shading::BLAZE:
        return {aPlace, aTexel, aColor.WithAlpha(1), 0, aColor.a};
    default:
        return {aPlace, aTexel, aColor};
    }
}

} // namespace

void Batch::Begin(float aPixelScale)
{
    m_fPixelScale = aPixelScale;
    m_Lighting = {};
    m_listVertices.clear();
    m_listRuns.clear();
}

void Batch::Add(const Texture* aTexture, const Quad& aQuad, Shading aShading, const Rect& aClip)
{
    const Rect lBounds = BoundsOf(aQuad);
    const bool lClear = std::all_of(aQuad.colors.begin(), aQuad.colors.end(), [](Color aIt) { return aIt.a <= 0; });
    if (lClear || !lBounds.Overlaps(aClip) || aClip.w <= 0 || aClip.h <= 0) {
        return;
    }
    const Texture& lTexture = aTexture ? *aTexture : m_White;
    const Atlas::Entry lEntry = m_Atlas.Find(lTexture, TexelsPerPixel(lTexture, aQuad));
    // Before the corners are pushed, because a new run takes its start from the number of vertices
    // so far.
    Run& lRun = RunFor(lEntry.page, lBounds, aClip);
    // One lit quad marks the whole run. The others are not changed by that, since their corners
    // carry lit 0.
    lRun.lit = lRun.lit || aShading == Shading::LIT;
    ++lRun.count;

    const Vec2 lFrom = lEntry.area.Min() + aQuad.part.Min() * lEntry.area.Size();
    const Vec2 lTo = lEntry.area.Min() + aQuad.part.Max() * lEntry.area.Size();
    // Round the quad, in the order of its corners and as the index buffer's two triangles expect.
    const std::array<Vec2, 4> lTexels{lFrom, Vec2(lTo.x, lFrom.y), lTo, Vec2(lFrom.x, lTo.y)};
    for (std::size_t i = 0; i < lTexels.size(); ++i) {
        m_listVertices.push_back(Shade(aQuad.corners[i], lTexels[i], aQuad.colors[i], aShading));
    }
}

// Along the axis on which the texture is squeezed less.
float Batch::TexelsPerPixel(const Texture& aTexture, const Quad& aQuad) const
{
    const Vec2 lTexels = glm::abs(aQuad.part.Size()) * Vec2(aTexture.GetWidth(), aTexture.GetHeight());
    const Vec2 lSides(glm::distance(aQuad.corners[0], aQuad.corners[1]),
                      glm::distance(aQuad.corners[0], aQuad.corners[3]));
    // The floor keeps a collapsed quad from dividing by zero. If 400 by 100 texels fill 100 by 100
    // pixels, the ratios are 4 and 1; the answer is 1, and no detail is lost along the second
    // axis.
    const Vec2 lRatio = lTexels / glm::max(lSides * m_fPixelScale, Vec2(0.001F));
    return std::min(lRatio.x, lRatio.y);
}

Batch::Run& Batch::RunFor(unsigned aPage, const Rect& aBounds, const Rect& aClip)
{
    if (!m_listRuns.empty()) {
        Run& lLast = m_listRuns.back();
        // A different clip is no obstacle when neither it nor the run's clip would cut this quad.
        const bool lClipServes = lLast.clip == aClip || (!Cuts(aClip, aBounds) && !Cuts(lLast.clip, aBounds));
        if (lLast.page == aPage && lClipServes && lLast.count < kLongestRun) {
            return lLast;
        }
    }
    return m_listRuns.emplace_back(Run{aPage, aClip, m_listVertices.size() / 4});
}

} // namespace tumble
