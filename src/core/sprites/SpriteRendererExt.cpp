/*
 * Walks the tree of sprite views depth first, using ForEachChild for each level, and merges their
 * bounds into the caller's corners.
 */
#include "core/sprites/SpriteRendererExt.h"

#include "platform/graphics/SpriteView.h"

#include <glm/common.hpp>

namespace tumble {

void SpriteRendererExt::GetActiveBounds(SpriteView& aView, Vec2& aMin, Vec2& aMax, bool aIncludeChildren,
                                        const Test& aIgnore)
{
    if (aView.sprite && !(aIgnore && aIgnore(aView))) {
        const Rect lBounds = aView.GetBounds();
        // Corners are only ever widened, so the caller must start them inside out. They come back
        // unchanged when no view counts.
        aMin = glm::min(aMin, lBounds.Min());
        aMax = glm::max(aMax, lBounds.Max());
    }
    if (aIncludeChildren) {
        ForEachChild(aView, [&](SpriteView& aChild) {
            if (aChild.GetEntity().IsActiveSelf()) {
                GetActiveBounds(aChild, aMin, aMax, true, aIgnore);
            }
            return true;
        });
    }
}

void SpriteRendererExt::ForEachChild(const SpriteView& aView, const Test& aTest)
{
    for (const Entity* lChild : aView.GetEntity().GetChildren()) {
        // A child without a view is passed over, and so is everything below it.
        auto* lView = lChild->FindComponent<SpriteView>();
        if (lView && !aTest(*lView)) {
            return;
        }
    }
}

} // namespace tumble
