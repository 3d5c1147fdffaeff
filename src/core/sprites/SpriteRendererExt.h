#pragma once

#include "platform/base/Math.h"

#include <functional>

namespace tumble {

class SpriteView;

// Walks over a sprite and the sprites below it.
class SpriteRendererExt {
public:
    using Test = std::function<bool(SpriteView&)>;

    // Widens the corners by the view's world bounds unless aIgnore says to leave it out, and by those of its active
    // children when asked. The children of a view that is left out are judged for themselves.
    static void GetActiveBounds(SpriteView& aView, Vec2& aMin, Vec2& aMax, bool aIncludeChildren,
                                const Test& aIgnore = {});
    // The direct children that show a sprite, until aTest answers false.
    static void ForEachChild(const SpriteView& aView, const Test& aTest);
};

} // namespace tumble
