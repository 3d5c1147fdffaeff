#pragma once

#include "platform/graphics/Ramp.h"
#include "platform/graphics/View.h"

namespace tumble {

// A band along a path of world positions. Its width, its colours and its material's texture run from the path's start
// to its end.
class RibbonView : public View {
public:
    static void Describe(TypeBuilder<RibbonView>& aType);

    // These two leave a gradient of only its ends.
    void SetStartColor(const Color& aColor) { colors = Gradient::Between(aColor, colors.At(1)); }
    void SetEndColor(const Color& aColor) { colors = Gradient::Between(colors.At(0), aColor); }

    Rect GetBounds() const override;
    void Draw(Painter& aPainter) const override;

    float startWidth = 0.1F;
    float endWidth = 0.1F;
    Gradient colors;

private:
    virtual std::vector<Vec2> GetPath() const = 0;
};

} // namespace tumble
