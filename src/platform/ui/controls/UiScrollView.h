#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class UiRect;
class UiScrollbar;

// Moves a content that is larger than its parent, the viewport, by dragging, by a scrollbar, or to follow the
// keyboard's selection. The content glides on for a moment when it is let go.
class UiScrollView : public Component {
public:
    static void Describe(TypeBuilder<UiScrollView>& aType);

    Ref<UiRect> GetContent() const { return m_Content; }
    // Back to the top left.
    void ScrollToStart();
    // Just far enough to show all of an object of the content.
    void Reveal(Entity& aEntity);

    // For the UI's own use. aDistance is in canvas units.
    bool CanScroll() const;
    void DragBy(Vec2 aDistance);
    void SetHeld(bool aHeld);

private:
    void OnLateFrame() override;

    // How far the content can move right to left, and bottom to top.
    Vec2 GetRange() const;
    Vec2 GetScrolled() const;
    void ScrollTo(Vec2 aScrolled);
    void FollowScrollbar();

    Ref<UiRect> m_Content;
    Ref<UiScrollbar> m_Scrollbar;
    bool m_bHorizontal = false;
    bool m_bVertical = true;

    bool m_bHeld = false;
    Vec2 m_vDragged{0, 0};
    Vec2 m_vSpeed{0, 0};
    // The scrollbar's value as this view last set it; another one was set by a finger or the game.
    float m_fBarValue = -1;
};

} // namespace tumble
