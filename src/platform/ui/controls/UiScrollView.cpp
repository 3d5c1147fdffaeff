/*
 * Scrolls by shifting the content's anchored position, and reads the offset back from the layout
 * instead of storing it. DragBy only gathers distance; OnLateFrame spends it, adds the glide and
 * then brings the scrollbar into step. GetRange, GetScrolled and ScrollTo use the content
 * unchecked, so their callers make sure that it is set.
 */
#include "platform/ui/controls/UiScrollView.h"

#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiPlacement.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/UiSlider.h"

namespace tumble {

namespace {

// What a glide keeps of its speed from one frame to the next, and how much one frame's drag counts toward it.
constexpr float kGlide = 0.92F;
constexpr float kDragWeight = 0.3F;
// Scrolling runs right and down, and a content moves against it.
constexpr Vec2 kContentPerScroll{-1, 1};

UiPlacement PlaceViewport(const UiRect& aContent)
{
    return UiPlacement::Of(*aContent.GetEntity().GetParent());
}

} // namespace

void UiScrollView::Describe(TypeBuilder<UiScrollView>& aType)
{
    aType.Field("content", &UiScrollView::m_Content)
        .Field("scrollbar", &UiScrollView::m_Scrollbar)
        .Field("horizontal", &UiScrollView::m_bHorizontal)
        .Field("vertical", &UiScrollView::m_bVertical);
}

Vec2 UiScrollView::GetRange() const
{
    const Rect lView = PlaceViewport(*m_Content).rect;
    // A content 300 high in a view 200 high gives 100; a smaller content, or an axis that is
    // switched off, gives 0.
    return glm::max(m_Content->PlaceIn(lView).Size() - lView.Size(), 0.0F) * Vec2(m_bHorizontal, m_bVertical);
}

Vec2 UiScrollView::GetScrolled() const
{
    const Rect lView = PlaceViewport(*m_Content).rect;
    const Rect lContent = m_Content->PlaceIn(lView);
    // Both parts are 0 at the top left: a content whose top is 30 above the view's top is scrolled
    // by 30.
    return {lView.x - lContent.x, lContent.Max().y - lView.Max().y};
}

void UiScrollView::ScrollTo(Vec2 aScrolled)
{
    // The mask leaves a switched-off axis alone. Its range is 0, so the clamp by itself would pull
    // the content back to 0 along it.
    const Vec2 lMove = (glm::clamp(aScrolled, Vec2(0), GetRange()) - GetScrolled()) * Vec2(m_bHorizontal, m_bVertical);
    m_Content->SetAnchoredPosition(m_Content->GetAnchoredPosition() + lMove * kContentPerScroll);
}

void UiScrollView::ScrollToStart()
{
    m_vSpeed = {0, 0};
    if (m_Content) {
        ScrollTo({0, 0});
    }
}

void UiScrollView::Reveal(Entity& aEntity)
{
    if (!m_Content || !aEntity.IsWithin(m_Content->GetEntity())) {
        return;
    }
    const UiPlacement lView = PlaceViewport(*m_Content);
    const Rect lTarget = lView.toCanvas.Inverse().Bounds(UiPlacement::Of(aEntity).Bounds());
    // A target that reaches 40 below the view gives +40 in y, which scrolls 40 further down; one
    // in full sight gives 0.
    const Vec2 lMove =
        glm::max(lView.rect.Min() - lTarget.Min(), 0.0F) - glm::max(lTarget.Max() - lView.rect.Max(), 0.0F);
    m_vSpeed = {0, 0};
    ScrollTo(GetScrolled() + lMove * kContentPerScroll);
}

bool UiScrollView::CanScroll() const
{
    return IsRunning() && m_Content && GetRange() != Vec2(0);
}

void UiScrollView::DragBy(Vec2 aDistance)
{
    // Summed, since several moves can arrive before the next frame spends them.
    m_vDragged += UiPlacement::Of(GetEntity()).toCanvas.Inverse().Direction(aDistance) * kContentPerScroll;
}

void UiScrollView::SetHeld(bool aHeld)
{
    m_bHeld = aHeld;
    if (aHeld) {
        m_vSpeed = {0, 0};
    }
}

void UiScrollView::OnLateFrame()
{
    if (!m_Content) {
        return;
    }
    const Vec2 lDragged = std::exchange(m_vDragged, Vec2(0));
    // While held, the speed follows the drag smoothly: from rest, two frames of 10 give 3 and then
    // 5.1. Once let go it shrinks each frame, to 4.69 in the first.
    m_vSpeed = m_bHeld ? Lerp(m_vSpeed, lDragged, kDragWeight) : m_vSpeed * kGlide;
    ScrollTo(GetScrolled() + lDragged + (m_bHeld ? Vec2(0) : m_vSpeed));
    if (m_Scrollbar) {
        FollowScrollbar();
    }
}

void UiScrollView::FollowScrollbar()
{
    const int lAxis = m_bVertical ? 1 : 0;
    const float lRange = GetRange()[lAxis];
    // The same sum turns a share of the range into the bar's value and back.
    const auto lFlip = [this](float aShare) { return m_bVertical ? 1 - aShare : aShare; };
    // Negative until the bar has been set once, so its initial value is not taken for a move of
    // the bar.
    if (m_fBarValue >= 0 && m_Scrollbar->GetValue() != m_fBarValue) {
        Vec2 lScrolled = GetScrolled();
        lScrolled[lAxis] = lFlip(m_Scrollbar->GetValue()) * lRange;
        m_vSpeed = {0, 0};
        ScrollTo(lScrolled);
    }
    m_Scrollbar->GetEntity().SetActive(lRange > 0);
    // The share in sight: a range of 300 in a content of 400 gives 1 - 0.75 = 0.25.
    m_Scrollbar->SetVisibleShare(lRange > 0 ? 1 - lRange / m_Content->GetExtent()[lAxis] : 1);
    m_Scrollbar->SetValue(lFlip(lRange > 0 ? GetScrolled()[lAxis] / lRange : 0));
    // Read back rather than remembered from the call, since the bar clamps and can round. The
    // difference would otherwise look like a move of the bar in the next frame.
    m_fBarValue = m_Scrollbar->GetValue();
}

} // namespace tumble
