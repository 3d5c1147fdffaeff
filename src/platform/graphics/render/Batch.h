#pragma once

#include "platform/graphics/Painter.h"
#include "platform/graphics/render/Atlas.h"
#include "platform/graphics/render/Lighting.h"

namespace tumble {

// The quads of one picture, in runs that the driver can draw at one go. Shading travels with each corner, so only
// another atlas page or a clip that cuts ends a run.
class Batch {
public:
    // As many as 16-bit indexes reach.
    static constexpr std::size_t kLongestRun = 16384;

    struct Vertex {
        Vec2 place;
        Vec2 texel;
        Color color;
        // How far it takes the scene's light, and how far it hides what is behind it.
        float lit = 0;
        float cover = 1;
    };

    // Counted in quads.
    struct Run {
        unsigned page = 0;
        Rect clip;
        std::size_t first = 0;
        std::size_t count = 0;
        bool lit = false;
    };

    explicit Batch(Atlas& aAtlas) : m_Atlas(aAtlas) {}

    // Empties it. aPixelScale is the number of pixels to the reference unit.
    void Begin(float aPixelScale);
    // The quad and the clip are in reference units.
    void Add(const Texture* aTexture, const Quad& aQuad, Shading aShading, const Rect& aClip);
    void SetLighting(Lighting aLighting) { m_Lighting = std::move(aLighting); }

    const std::vector<Vertex>& GetVertices() const { return m_listVertices; }
    const std::vector<Run>& GetRuns() const { return m_listRuns; }
    const Lighting& GetLighting() const { return m_Lighting; }

private:
    float TexelsPerPixel(const Texture& aTexture, const Quad& aQuad) const;
    Run& RunFor(unsigned aPage, const Rect& aBounds, const Rect& aClip);

    Atlas& m_Atlas;
    Texture m_White{1, 1, std::vector<Pixel>{0xffffffffU}};
    float m_fPixelScale = 1;
    Lighting m_Lighting;
    std::vector<Vertex> m_listVertices;
    std::vector<Run> m_listRuns;
};

} // namespace tumble
