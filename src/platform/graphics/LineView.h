#pragma once

#include "platform/graphics/RibbonView.h"

namespace tumble {

// A band through given points of the world.
class LineView : public RibbonView {
public:
    static void Describe(TypeBuilder<LineView>& aType);

    std::vector<Vec2> points;

private:
    std::vector<Vec2> GetPath() const override { return points; }
};

} // namespace tumble
