#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class Painter;
struct UiPlacement;

// Something drawn in a UI object's rectangle. A disabled one is neither drawn nor touched.
class UiGraphic : public Component {
public:
    static void Describe(TypeBuilder<UiGraphic>& aType);

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& aColor) { m_Color = aColor; }
    void SetAlpha(float aAlpha) { m_Color.a = aAlpha; }
    // Whether a touch on it stops there.
    bool Blocks() const { return m_bBlocks; }

    // The painter is already set to the object's own units and clip.
    virtual void Paint(Painter& aPainter, const UiPlacement& aPlacement) const = 0;

protected:
    explicit UiGraphic(bool aBlocks = false) : m_bBlocks(aBlocks) {}

private:
    Color m_Color;
    bool m_bBlocks;
};

// Shows the world, as the main camera sees it.
class UiSurface : public UiGraphic {
public:
    void Paint(Painter& aPainter, const UiPlacement& aPlacement) const override;
};

// Shows the world sprites below its object inside a screen, such as a person. The object's origin lies on the pivot.
class UiModel : public UiGraphic {
public:
    static void Describe(TypeBuilder<UiModel>& aType);

    void Paint(Painter& aPainter, const UiPlacement& aPlacement) const override;

private:
    float m_fZoom = 1;
};

} // namespace tumble
