#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class Sprite;

// The root of a tree of UI objects. It covers the whole picture, in front of the world.
class UiCanvas : public Component {
public:
    static constexpr Rect kArea{0, 0, 960, 640};

    static void Describe(TypeBuilder<UiCanvas>& aType);

    // A canvas of a higher order is in front.
    int GetOrder() const { return m_nOrder; }
    void SetOrder(int aOrder) { m_nOrder = aOrder; }
    // Drawn around the selected control while the keyboard is in use.
    const AssetRef<Sprite>& GetFocusFrame() const { return m_FocusFrame; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_nOrder = 0;
    AssetRef<Sprite> m_FocusFrame;
};

// Fades and switches everything on and below its object at once.
class UiGroup : public Component {
public:
    static void Describe(TypeBuilder<UiGroup>& aType);

    // Held within 0 and 1.
    float GetAlpha() const { return m_fAlpha; }
    void SetAlpha(float aAlpha) { m_fAlpha = Clamp01(aAlpha); }
    bool IsInteractable() const { return m_bInteractable; }
    void SetInteractable(bool aInteractable) { m_bInteractable = aInteractable; }
    // False lets every touch through.
    bool Blocks() const { return m_bBlocks; }
    // Whether the enter key clicks the selected button while this is the front-most screen.
    bool EnterClicks() const { return m_bEnterClicks; }

private:
    float m_fAlpha = 1;
    bool m_bInteractable = true;
    bool m_bBlocks = true;
    bool m_bEnterClicks = false;
};

// Cuts off what is drawn, and what can be touched, outside its object's rectangle.
class UiMask : public Component {};

// The UI answers fingers and keys only while one of these is running.
class UiDispatcher : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tumble
