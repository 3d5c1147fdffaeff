#pragma once

#include "platform/objects/Entity.h"

// What a player could touch and read right now, for tools that play the game without looking at it.
// Rectangles and points are in reference units from the top left, as fingers are.
namespace tumble {

class UiControl;
class UiSlider;

struct ReachableControl {
    Ref<UiControl> control;
    std::string name;
    // "Class.Method", or empty.
    std::string handler;
    // Its first visible text that is not empty.
    std::string text;
    // The part of it that masks and the picture's edge leave. A touch on the centre reaches the control.
    Rect rect;
};

struct VisibleText {
    std::string name;
    // Without tags, and with no-break spaces as blanks.
    std::string text;
    bool clipped = false;
};

// Both in hierarchy order, the canvases back to front.
std::vector<ReachableControl> ListReachableControls();
std::vector<VisibleText> ListVisibleTexts();

// Where a finger sets the slider to that fraction of its range.
Vec2 GetSliderTouchPoint(const UiSlider& aSlider, float aFraction);

} // namespace tumble
