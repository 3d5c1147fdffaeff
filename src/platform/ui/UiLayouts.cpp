/*
 * Arranges child rectangles anew in each late frame. UiLayout::OnLateFrame pins the active
 * children to the top left corner and passes them to Arrange, where UiList or UiGrid works out
 * offsets and applies them through Put. GrowTo may then fit the layout's own rectangle to its
 * content. The children's anchors, pivots and positions are overwritten, so values set elsewhere
 * do not last.
 */
#include "platform/ui/UiLayouts.h"

#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiPlacement.h"

namespace tumble {

namespace {

constexpr Vec2 kTopLeft{0, 1};

} // namespace

void UiLayout::Describe(TypeBuilder<UiLayout>& aType)
{
    aType.Field("padding", &UiLayout::m_Padding).Field("grow", &UiLayout::m_bGrow);
}

void UiLayout::OnLateFrame()
{
    const Rect lRect = UiPlacement::Of(GetEntity()).rect;
    std::vector<UiRect*> lChildren;
    for (const Entity* lChild : GetEntity().GetChildren()) {
        auto* lShape = lChild->FindComponent<UiRect>();
        if (lShape && lChild->IsActiveSelf() && !lChild->IsDoomed()) {
            const UiAnchor lBefore = lShape->GetAnchor();
            // Collapsing the anchors would lose the stretched part of the size, so it is added
            // first. A child stretched over a room of 200 with a size of -10 becomes 190 wide.
            // From the next frame on both anchors are equal and nothing more is added, so the
            // child no longer follows changes of the room.
            lShape->SetSize(lShape->GetSize() + (lBefore.max - lBefore.min) * m_Padding.Shrink(lRect).Size());
            lShape->SetAnchor({kTopLeft, kTopLeft});
            lShape->SetPivot(kTopLeft);
            lChildren.push_back(lShape);
        }
    }
    Arrange(lChildren, m_Padding.Shrink(lRect).Size());
}

void UiLayout::Put(UiRect& aChild, Vec2 aOffset) const
{
    // Offsets count down but positions count up, hence the minus signs. With a padding of 10 on
    // the left and 5 on top, an offset of (20, 30) becomes (30, -35).
    aChild.SetAnchoredPosition({m_Padding.left + aOffset.x, -m_Padding.top - aOffset.y});
}

bool UiLayout::GrowTo(int aAxis, float aLength) const
{
    const Ref<UiRect> lRect = GetComponent<UiRect>();
    if (!m_bGrow || !lRect) {
        return false;
    }
    Vec2 lSize = lRect->GetSize();
    // Adds the missing extent instead of setting the size outright, so the result is right on a
    // stretched axis too.
    lSize[aAxis] += aLength + m_Padding.Total()[aAxis] - lRect->GetExtent()[aAxis];
    lRect->SetSize(lSize);
    return true;
}

void UiList::Describe(TypeBuilder<UiList>& aType)
{
    aType.Base<UiLayout>()
        .Field("direction", &UiList::m_eDirection)
        .Field("spacing", &UiList::m_fSpacing)
        .Field("align", &UiList::m_Align);
}

void UiList::Arrange(const std::vector<UiRect*>& aChildren, Vec2 aRoom)
{
    const int lAlong = m_eDirection == Direction::row ? 0 : 1;
    // Alignment counts from the bottom and offsets from the top, so y is turned round. The default
    // gives (0, 0), the top left.
    const Vec2 lAlign{m_Align.Middle().x, 1 - m_Align.Middle().y};
    // Starting one spacing short leaves gaps only between children: three of 20 with a spacing of
    // 5 make -5 + 3 * 25 = 70.
    float lLength = aChildren.empty() ? 0 : -m_fSpacing;
    for (const UiRect* lChild : aChildren) {
        lLength += lChild->GetSize()[lAlong] + m_fSpacing;
    }
    // A grown list fits its children exactly and starts at 0. Otherwise the free length is shared
    // by alignment: 70 in a room of 100, centred, starts at 15.
    float lNext = GrowTo(lAlong, lLength) ? 0 : (aRoom[lAlong] - lLength) * lAlign[lAlong];
    for (UiRect* lChild : aChildren) {
        Vec2 lOffset = (aRoom - lChild->GetSize()) * lAlign;
        lOffset[lAlong] = lNext;
        Put(*lChild, lOffset);
        lNext += lChild->GetSize()[lAlong] + m_fSpacing;
    }
}

void UiGrid::Describe(TypeBuilder<UiGrid>& aType)
{
    aType.Base<UiLayout>()
        .Field("cell", &UiGrid::m_vCell)
        .Field("spacing", &UiGrid::m_vSpacing)
        .Field("columns", &UiGrid::m_nColumns);
}

void UiGrid::Arrange(const std::vector<UiRect*>& aChildren, Vec2 aRoom)
{
    const Vec2 lPitch = m_vCell + m_vSpacing;
    // The last column needs no spacing after it, so one is added to the room. Cells of 50 with a
    // spacing of 10 in a room of 170 give 180 / 60 = 3 columns.
    const int lColumns = m_nColumns > 0 ? m_nColumns : std::max(1, TruncateToInt((aRoom.x + m_vSpacing.x) / lPitch.x));
    float lHeight = 0;
    for (int i = 0; i < std::ssize(aChildren); ++i) {
        const Vec2 lOffset = lPitch * Vec2(i % lColumns, i / lColumns);
        aChildren[i]->SetSize(m_vCell);
        Put(*aChildren[i], lOffset);
        // The last child lies in the lowest row, so its bottom edge is the grid's height. Seven
        // children in three columns, with a pitch of 60 and cells of 50, need 120 + 50 = 170.
        lHeight = lOffset.y + m_vCell.y;
    }
    GrowTo(1, lHeight);
}

} // namespace tumble
