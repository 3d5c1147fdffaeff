/*
 * Keeps one value and converts between it, its fraction of the range and points on the canvas.
 * Drags and arrow keys both go through SetValue, while the fill and the handle are laid out from
 * the fraction in OnLateFrame. GetTravel and OnLateFrame must allow for the handle's share in the
 * same way, or the handle's centre would not sit under the finger.
 */
#include "platform/ui/controls/UiSlider.h"

#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiPlacement.h"
#include "platform/ui/UiRect.h"

namespace tumble {

namespace {

constexpr float kShareOfOneKey = 0.1F;
constexpr float kLeastHandleShare = 0.12F;

void StretchAlong(UiRect& aRect, int aAxis, float aFrom, float aTo)
{
    UiAnchor lAnchor = aRect.GetAnchor();
    lAnchor.min[aAxis] = aFrom;
    lAnchor.max[aAxis] = aTo;
    aRect.SetAnchor(lAnchor);
    aRect.SetPivot({0.5F, 0.5F});
}

} // namespace

void UiSlider::Describe(TypeBuilder<UiSlider>& aType)
{
    aType.Base<UiControl>()
        .Field("min", &UiSlider::m_fMin)
        .Field("max", &UiSlider::m_fMax)
        .Field("value", &UiSlider::m_fValue)
        .Field("whole", &UiSlider::m_bWhole)
        .Field("vertical", &UiSlider::m_bVertical)
        .Field("fill", &UiSlider::m_Fill)
        .Field("handle", &UiSlider::m_Handle)
        .Field("onChange", &UiSlider::m_OnChange);
}

float UiSlider::GetValue() const
{
    // Clamped on reading, so the stored value may lie outside the range. If the range is reversed
    // the least value wins, a case that std::clamp leaves undefined.
    return std::max(m_fMin, std::min(m_fValue, m_fMax));
}

void UiSlider::SetValue(float aValue)
{
    // Compares clamped values: in a range of 0 to 1, going from 1 to 5 runs no handler.
    const float lBefore = GetValue();
    m_fValue = m_bWhole ? std::round(aValue) : aValue;
    if (GetValue() != lBefore) {
        m_OnChange.Call(GetEntity());
    }
}

float UiSlider::GetFraction() const
{
    return m_fMax > m_fMin ? (GetValue() - m_fMin) / (m_fMax - m_fMin) : 0;
}

std::pair<Vec2, Vec2> UiSlider::GetTravel() const
{
    const UiPlacement lRail = UiPlacement::Of(m_Handle ? *m_Handle->GetEntity().GetParent() : GetEntity());
    Vec2 lReach{0, 0};
    // Half the way that the handle's centre can go: a rail of 200 with a share of 0.2 gives 80 to
    // each side.
    lReach[GetAxis()] = lRail.rect.Size()[GetAxis()] * (1 - m_fHandleShare) / 2;
    return {lRail.toCanvas.Point(lRail.rect.Center() - lReach), lRail.toCanvas.Point(lRail.rect.Center() + lReach)};
}

Vec2 UiSlider::GetPointAt(float aFraction) const
{
    const auto [lLeast, lGreatest] = GetTravel();
    return Lerp(lLeast, lGreatest, aFraction);
}

void UiSlider::DragTo(Vec2 aPoint)
{
    const auto [lLeast, lGreatest] = GetTravel();
    const Vec2 lTravel = lGreatest - lLeast;
    // Projects the finger onto the travel, so moving across it changes nothing and a turned slider
    // works too. Without any length to travel, the value stays.
    if (const float lSquare = glm::dot(lTravel, lTravel); lSquare > 0) {
        SetValue(Lerp(m_fMin, m_fMax, glm::dot(aPoint - lLeast, lTravel) / lSquare));
    }
}

bool UiSlider::Nudge(UiDirection aDirection)
{
    // An arrow across the slider's axis is not used here, so it can move the selection.
    if (m_bVertical != (aDirection == UiDirection::Up || aDirection == UiDirection::Down)) {
        return false;
    }
    const float lStep = m_bWhole ? 1 : (m_fMax - m_fMin) * kShareOfOneKey;
    SetValue(GetValue() + (aDirection == UiDirection::Right || aDirection == UiDirection::Up ? lStep : -lStep));
    return true;
}

void UiSlider::OnLateFrame()
{
    if (m_Fill) {
        StretchAlong(*m_Fill, GetAxis(), 0, GetFraction());
    }
    if (m_Handle) {
        // With a share of 0.2 and a fraction of 0.5 the handle covers 0.4 to 0.6 of its parent.
        const float lStart = GetFraction() * (1 - m_fHandleShare);
        StretchAlong(*m_Handle, GetAxis(), lStart, lStart + m_fHandleShare);
    }
}

void UiScrollbar::SetVisibleShare(float aShare)
{
    // A share of 0.03 becomes 0.12, so a very long content does not shrink the handle to a sliver.
    m_fHandleShare = std::clamp(aShare, kLeastHandleShare, 1.0F);
}

} // namespace tumble
