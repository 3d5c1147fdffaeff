/*
 * Reports the controls that a finger can reach and the texts that can be read, worked out afresh
 * from UiPlacement on each call. Reachability is decided by the same placements and touch lookup
 * for a point at the control's centre, so covered controls drop out. Results are turned from
 * canvas units, with y up, to finger units, with y down.
 */
#include "platform/ui/UiInspection.h"

#include "platform/ui/Ui.h"
#include "platform/ui/UiPlacement.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiSlider.h"
#include "platform/ui/routing/FingerRouter.h"

namespace tumble {

namespace {

// The text's own alpha and the inherited tint are tested apart, because IsShown knows nothing of
// the graphic's colour. Text that is empty counts as not visible.
const UiText* FindVisibleText(const UiPlacement& aPlacement)
{
    const auto* lText = aPlacement.entity->FindComponent<UiText>();
    const bool lIsVisible = lText && lText->IsEnabled() && lText->GetColor().a > 0 && aPlacement.IsShown();
    return lIsVisible && !lText->GetText().empty() ? lText : nullptr;
}

// The placements come parents first, so the first match is the earliest text in hierarchy order. A
// control without visible text gets an empty caption.
std::string GetCaption(const Entity& aControl, const std::vector<UiPlacement>& aPlacements)
{
    for (const UiPlacement& lPlacement : aPlacements) {
        if (const UiText* lText = lPlacement.entity->IsWithin(aControl) ? FindVisibleText(lPlacement) : nullptr) {
            return lText->GetPlainText();
        }
    }
    return {};
}

} // namespace

std::vector<ReachableControl> ListReachableControls()
{
    std::vector<ReachableControl> lControls;
    // While the UI is not listening there are no placements to walk, so the result is empty.
    const std::vector<UiPlacement> lPlacements = Ui::IsListening() ? UiPlacement::OfAll() : std::vector<UiPlacement>();
    for (const UiPlacement& lPlacement : lPlacements) {
        const Entity& lEntity = *lPlacement.entity;
        const Ref<UiControl> lControl = lEntity.GetComponent<UiControl>();
        const Rect lRect = lPlacement.VisibleBounds();
        // A control is listed only if a touch on the centre of its visible part leads back to it.
        // One whose centre lies under another control is left out, even if its edges are free.
        if (lControl && lPlacement.IsShown() &&
            FindTouchedControl(FindTouched(lPlacements, lRect.Center())) == lControl) {
            // The upper edge becomes the finger's y. In an area 100 high, a control from y = 20 to
            // 40 gets a top of 60 and keeps its height of 20.
            const Vec2 lTopLeft = FlipY({lRect.x, lRect.Max().y});
            lControls.push_back({lControl,
                                 lEntity.GetName(),
                                 lControl->GetHandlerName(),
                                 GetCaption(lEntity, lPlacements),
                                 {lTopLeft.x, lTopLeft.y, lRect.w, lRect.h}});
        }
    }
    return lControls;
}

// Unlike the list of controls, this does not depend on whether the UI is listening.
std::vector<VisibleText> ListVisibleTexts()
{
    std::vector<VisibleText> lTexts;
    for (const UiPlacement& lPlacement : UiPlacement::OfAll()) {
        if (const UiText* lText = FindVisibleText(lPlacement)) {
            lTexts.push_back({lPlacement.entity->GetName(), lText->GetPlainText(), lText->IsClipped()});
        }
    }
    return lTexts;
}

Vec2 GetSliderTouchPoint(const UiSlider& aSlider, float aFraction)
{
    return FlipY(aSlider.GetPointAt(aFraction));
}

} // namespace tumble
