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
    // Lets go of the controls that cannot be used any more, which is all of them while the UI is not listening. A
    // finger that is still down on its control when the UI listens again presses it again, so that a button held
    // through a flash acts afterwards.
    void DropUnusable();

private:
    struct Finger {
        Ref<UiControl> control{};
        Ref<UiScrollView> scrollView{};
        Vec2 start{};
        Vec2 last{};
        // Where it is now.
        Vec2 now{};
        bool scrolling = false;
        // The control that it held when the UI stopped listening.
        Ref<UiControl> paused{};
    };

    void Land(int aId, Vec2 aPoint);
    static void Move(Finger& aFinger, Vec2 aPoint);
    static void Pause(Finger& aFinger);
    void Resume(int aId, Finger& aFinger);
    static void LetGo(Finger& aFinger);

    std::map<int, Finger> m_Fingers;
};

} // namespace tumble
