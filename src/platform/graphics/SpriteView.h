#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/graphics/View.h"

namespace tumble {

// Shows a sprite on its object, once or repeated over an area.
class SpriteView : public View {
public:
    static void Describe(TypeBuilder<SpriteView>& aType);

    SpriteView() : View(Shading::LIT) {}

    Rect GetBounds() const override;
    void Draw(Painter& aPainter) const override;

    AssetRef<Sprite> sprite;
    Color color;
    // How far the colour takes on red, green and blue. Below 1 it works as a weak dye, which neither blackens the
    // picture nor burns it out.
    Vec3 colorStrength{1, 1, 1};
    // Mirror the picture about its pivot.
    bool flipX = false;
    bool flipY = false;
    // The area, in the object's units, over which the sprite repeats. A side of 0 is the sprite's own.
    Vec2 size{0, 0};

private:
    // The outline last made, and what it was made from.
    struct Outline {
        AssetRef<Texture> source;
        std::array<std::int64_t, 3> settings{};
        AssetRef<Texture> picture;
    };

    Color GetDye() const;
    Affine GetMatrix() const;
    Rect GetArea() const;
    void DrawRepeated(Painter& aPainter) const;
    const Texture& GetOutline() const;

    mutable std::unique_ptr<Outline> m_Outline;
};

} // namespace tumble
