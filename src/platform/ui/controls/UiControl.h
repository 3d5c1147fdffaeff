#pragma once

#include "platform/objects/Component.h"
#include "platform/ui/controls/UiHandler.h"

namespace tumble {

enum class UiDirection { Left, Right, Up, Down };

// Something in the UI that can be pressed and selected. By itself it reports its press and its release, as the
// buttons of a pad do; the other controls derive from it. Points are in canvas units.
class UiControl : public Component {
public:
    static void Describe(TypeBuilder<UiControl>& aType);

    // Its own switch.
    bool IsInteractable() const { return m_bInteractable; }
    void SetInteractable(bool aInteractable) { m_bInteractable = aInteractable; }
    // Running and interactable, as is every group above it.
    bool IsUsable() const;
    // Whether touches and arrow keys select it.
    bool IsNavigable() const { return m_bNavigable; }
    bool IsHeld() const { return m_nFingers > 0; }
    // Darkens it while it is held, and greys it while it is not interactable.
    Color GetTint() const;

    // Where an arrow key leads. Without a usable one it leads to the nearest control that way.
    Ref<UiControl> GetNeighbour(UiDirection aDirection) const;
    void SetNeighbour(UiDirection aDirection, Ref<UiControl> aNeighbour);

    // The handler that says best what it is for, as "Class.Method"; empty without any.
    virtual std::string GetHandlerName() const;

    // For the UI's own use.
    void Press(Vec2 aPoint);
    void Release();
    void NotifySelected();
    // A finger that pressed it has landed or moved.
    virtual void DragTo(Vec2 /*aPoint*/) {}
    // A finger pressed it and was lifted over it.
    virtual void Click() {}
    // Whether a moving finger stays with it, also inside a scroll view.
    virtual bool KeepsDrag() const { return false; }
    // Answers whether it used an arrow key itself.
    virtual bool Nudge(UiDirection /*aDirection*/) { return false; }

private:
    static Ref<UiControl> UiControl::*NeighbourField(UiDirection aDirection);

    bool m_bInteractable = true;
    bool m_bNavigable = true;
    int m_nFingers = 0;
    bool m_bShowsPress = true;
    Ref<UiControl> m_Left;
    Ref<UiControl> m_Right;
    Ref<UiControl> m_Up;
    Ref<UiControl> m_Down;
    UiHandler m_OnPress;
    UiHandler m_OnRelease;
    UiHandler m_OnSelect;
};

} // namespace tumble
