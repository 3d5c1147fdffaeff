#pragma once

#include "platform/objects/Entity.h"
#include <map>

namespace tumble {

class UiControl;
class UiScrollView;
struct InputEvent;
struct UiPlacement;

// The front-most object that stops a touch at a point of the canvas; null when the touch goes through.
Entity* FindTouched(const std::vector<UiPlacement>& aPlacements, Vec2 aPoint);
// The usable control that a touch on that object goes to.
Ref<UiControl> FindTouchedControl(const Entity* aTouched);

// Follows each finger from the control that it lands on until it is lifted, or starts to drag a scroll view.
class FingerRouter {
public:
    void Handle(const InputEvent& aEvent);
    // Lets go of the controls that cannot be used any more, which is all of them while the UI is not listening.
    void DropUnusable();

private:
    struct Finger {
        Ref<UiControl> control{};
        Ref<UiScrollView> scrollView{};
        Vec2 start{};
        Vec2 last{};
        bool scrolling = false;
    };

    void Land(int aId, Vec2 aPoint);
    static void Move(Finger& aFinger, Vec2 aPoint);
    static void LetGo(Finger& aFinger);

    std::map<int, Finger> m_Fingers;
};

} // namespace tumble
