#pragma once

#include "platform/graphics/Texture.h"

namespace tumble {

inline constexpr float kReferenceUnitsPerWorldUnit = 100;

// A texture with a size in the world and a pivot, the point of it that sits on its object.
class Sprite : public Asset {
public:
    // The rim of a nine-slice picture, in reference units.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    static AssetRef<Sprite> LoadAsset(std::string_view aPath);

    // The pivot is a fraction of the size, from the bottom left.
    Sprite(AssetRef<Texture> aTexture, Vec2 aPivot, float aPixelsPerUnit, std::string aName = {});

    const std::string& GetName() const { return m_strName; }
    const AssetRef<Texture>& GetTexture() const { return m_Texture; }
    float GetPixelsPerUnit() const { return float(m_Texture->GetWidth()) / m_vSize.x; }
    Vec2 GetPivot() const { return m_vPivot; }
    // In world units; the bounds and the hull are measured from the pivot, with y up.
    Vec2 GetSize() const { return m_vSize; }
    Rect GetBounds() const { return Rect::Between(-m_vPivot * m_vSize, (1.0F - m_vPivot) * m_vSize); }
    // The convex outline of the solid pixels, counter-clockwise, of at most eight corners. It may be empty.
    const std::vector<Vec2>& GetHull() const { return m_listHull; }

    Vec2 GetReferenceSize() const { return m_vSize * kReferenceUnitsPerWorldUnit; }
    const Border& GetBorder() const { return m_Border; }

private:
    friend class ArtIndex;

    std::string m_strName;
    AssetRef<Texture> m_Texture;
    Vec2 m_vPivot;
    Vec2 m_vSize;
    Border m_Border;
    std::vector<Vec2> m_listHull;
};

// The sprites of one art file, in document order. A single sprite is also a sheet of one.
class SpriteSheet : public Asset {
public:
    static AssetRef<SpriteSheet> LoadAsset(std::string_view aPath);

    std::vector<AssetRef<Sprite>> sprites;
};

} // namespace tumble
