#pragma once

#include "platform/graphics/Stage.h"

namespace tumble {

// Draws the canvases over the world, with the caret of the edited field and the frame of the keyboard's focus.
class UiOverlay : public Overlay {
public:
    void Draw(Painter& aPainter) override;
    bool ShowsWorld() const override;
    bool Shows(const Entity& aEntity) const override;
};

} // namespace tumble
