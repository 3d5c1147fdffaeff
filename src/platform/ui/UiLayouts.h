#pragma once

#include "platform/ui/UiRect.h"

namespace tumble {

// Places its object's active children, late in every frame.
class UiLayout : public Component {
public:
    static void Describe(TypeBuilder<UiLayout>& aType);

protected:
    // aChildren are anchored to the top left by their own top left corners; aRoom is what the padding leaves.
    virtual void Arrange(const std::vector<UiRect*>& aChildren, Vec2 aRoom) = 0;
    // aOffset runs right and down from the top left corner inside the padding.
    void Put(UiRect& aChild, Vec2 aOffset) const;
    // Gives its object that length and the padding along one axis. False when the layout does not grow.
    bool GrowTo(int aAxis, float aLength) const;

private:
    void OnLateFrame() override;

    UiMargin m_Padding;
    bool m_bGrow = false;
};

// A row or a column of children that keep their sizes.
class UiList : public UiLayout {
public:
    enum class Direction { row, column };

    static void Describe(TypeBuilder<UiList>& aType);

private:
    void Arrange(const std::vector<UiRect*>& aChildren, Vec2 aRoom) override;

    Direction m_eDirection = Direction::column;
    float m_fSpacing = 0;
    UiAnchor m_Align{{0, 1}, {0, 1}};
};

// Cells of one size, in rows from the top left.
class UiGrid : public UiLayout {
public:
    static void Describe(TypeBuilder<UiGrid>& aType);

private:
    void Arrange(const std::vector<UiRect*>& aChildren, Vec2 aRoom) override;

    Vec2 m_vCell{50, 50};
    Vec2 m_vSpacing{0, 0};
    // At 0, as many as fit.
    int m_nColumns = 0;
};

} // namespace tumble
