#pragma once

#include "platform/graphics/Material.h"

#include <array>

namespace tumble {

class Batch;
class Entity;
class View;

// The size of the picture in reference units, whatever the window's.
inline constexpr Vec2 kReferenceSize{960, 640};
inline constexpr Rect kWholePicture{0, 0, 960, 640};
inline constexpr Rect kWholeTexture{0, 0, 1, 1};

// Four corners that show a part of a texture: its top left, top right, bottom right and bottom left, in that order.
struct Quad {
    std::array<Vec2, 4> corners;
    std::array<Color, 4> colors;
    // In fractions of the texture, from its top left.
    Rect part = kWholeTexture;
};

// Draws one picture, later over earlier. Until a transform is applied, places are reference units from the picture's
// top left, with y down. A null texture is plain white.
class Painter {
public:
    struct State {
        Affine transform;
        Color tint;
        Rect clip = kWholePicture;
        // Whether LIT things take the scene's light; they do only in the world.
        bool lit = false;
    };

    // Puts the painter's transform, tint and clip back when it goes.
    class Scope {
    public:
        explicit Scope(Painter& aPainter) : m_Painter(aPainter), m_Saved(aPainter.m_State) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { m_Painter.m_State = m_Saved; }

    private:
        Painter& m_Painter;
        State m_Saved;
    };

    Painter(Batch& aBatch, float aPixelScale) : m_Batch(aBatch), m_fPixelScale(aPixelScale) {}

    // Pixels of the window to the reference unit.
    float GetPixelScale() const { return m_fPixelScale; }
    const Affine& GetTransform() const { return m_State.transform; }
    // The part of the present coordinates that can be seen.
    Rect GetVisibleArea() const { return m_State.transform.Inverse().Bounds(m_State.clip); }

    // Each of these works on top of what is already in force, and a clip is in the present coordinates.
    void Transform(const Affine& aInner) { m_State.transform = m_State.transform * aInner; }
    void Tint(const Color& aTint) { m_State.tint = m_State.tint * aTint; }
    void Clip(const Rect& aArea);

    void DrawQuad(const Texture* aTexture, const Quad& aQuad, Shading aShading = Shading::UNLIT);
    // For coordinates with y down: the texture's top is at the rectangle's least y.
    void DrawRect(const Texture* aTexture, const Rect& aPlace, const Color& aColor, const Rect& aPart = kWholeTexture,
                  Shading aShading = Shading::UNLIT);
    // For coordinates with y up: the texture's top is at the rectangle's greatest y.
    void DrawUpright(const Texture* aTexture, const Rect& aPlace, const Color& aColor,
                     const Rect& aPart = kWholeTexture, Shading aShading = Shading::UNLIT);

    // The world as the main camera sees it, filling a rectangle of coordinates with y down.
    void DrawWorld(const Rect& aPlace, const Color& aTint);
    // The running views on and below an object, sorted, unlit. The present transform takes world units to their places.
    void DrawSubtree(Entity& aRoot);

private:
    void DrawView(const View& aView);

    Batch& m_Batch;
    float m_fPixelScale;
    State m_State;
};

} // namespace tumble
