#pragma once

#include "platform/ui/UiGraphic.h"

namespace tumble {

class Sprite;

// A sprite stretched over its object's rectangle, nine-sliced when it has a border. Without one, a plain colour.
class UiImage : public UiGraphic {
public:
    static void Describe(TypeBuilder<UiImage>& aType);

    UiImage() : UiGraphic(true) {}

    const AssetRef<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(AssetRef<Sprite> aSprite) { m_Sprite = std::move(aSprite); }
    // Gives the object's rectangle the size that the sprite was drawn at.
    void SizeToSprite();

    void Paint(Painter& aPainter, const UiPlacement& aPlacement) const override;

private:
    AssetRef<Sprite> m_Sprite;
    bool m_bKeepShape = false;
    bool m_bFlipX = false;
};

// In coordinates with y up. The sprite's border keeps its size while there is room for it.
void PaintSliced(Painter& aPainter, const Sprite& aSprite, const Rect& aPlace, const Color& aColor);

} // namespace tumble
