#pragma once

#include "platform/ui/controls/UiControl.h"

namespace tumble {

class UiRect;

// A value chosen by dragging a handle, or with the arrow keys. The handle travels the length of its parent, and the
// fill covers its own parent up to the value.
class UiSlider : public UiControl {
public:
    static void Describe(TypeBuilder<UiSlider>& aType);

    UiSlider() = default;

    float GetValue() const;
    // A change runs the handler.
    void SetValue(float aValue);
    // Where on the canvas a finger gives that fraction of the range.
    Vec2 GetPointAt(float aFraction) const;

    std::string GetHandlerName() const override { return m_OnChange.GetName(); }
    void DragTo(Vec2 aPoint) override;
    bool KeepsDrag() const override { return true; }
    bool Nudge(UiDirection aDirection) override;

protected:
    explicit UiSlider(bool aVertical) : m_bVertical(aVertical) {}

    // The share of its parent's length that the handle is stretched over.
    float m_fHandleShare = 0;

private:
    void OnLateFrame() override;

    int GetAxis() const { return m_bVertical ? 1 : 0; }
    float GetFraction() const;
    // The points of the canvas that stand for the least and the greatest value.
    std::pair<Vec2, Vec2> GetTravel() const;

    float m_fMin = 0;
    float m_fMax = 1;
    float m_fValue = 0;
    bool m_bWhole = false;
    bool m_bVertical = false;
    Ref<UiRect> m_Fill;
    Ref<UiRect> m_Handle;
    UiHandler m_OnChange;
};

// A slider whose handle shows how much of a scroll view's content is in sight. Its value is 1 at the top.
class UiScrollbar : public UiSlider {
public:
    UiScrollbar() : UiSlider(true) {}

    void SetVisibleShare(float aShare);
};

} // namespace tumble
