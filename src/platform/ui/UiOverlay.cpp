/*
 * Draws the UI from the placements of one pass over the canvases, then the caret and the focus
 * frame on top. Each drawing goes through PaintIn, which sets the painter up from a UiPlacement,
 * so graphics can work in their object's own units. The two queries tell whether a running
 * UiSurface shows the world and whether an entity belongs to a UiModel.
 */
#include "platform/ui/UiOverlay.h"

#include "platform/base/Log.h"
#include "platform/graphics/Painter.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPlacement.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiInputField.h"

namespace tumble {

namespace {

constexpr float kFocusReach = 5;
constexpr double kCaretPeriod = 1;

// Runs aPaint with the painter set to the object's own units, clip and tint.
template <class F>
void PaintIn(Painter& aPainter, const UiPlacement& aPlacement, F&& aPaint)
{
    // The order matters. The flip turns the canvas's upward y into the painter's downward one: in
    // an area 100 high, 30 becomes 70. The clip is in canvas units, so it has to be set before
    // toCanvas switches to the object's units.
    const Painter::Scope lScope(aPainter);
    aPainter.Transform({.yAxis = {0, -1}, .origin = FlipY({0, 0})});
    aPainter.Clip(aPlacement.clip);
    aPainter.Transform(aPlacement.toCanvas);
    aPainter.Tint(aPlacement.tint);
    Guarded(aPlacement.entity->GetName(), aPaint);
}

// An object may carry several graphics; they are painted in the order of its components. One whose
// alpha comes to zero together with the inherited tint is skipped.
void PaintGraphics(Painter& aPainter, const UiPlacement& aPlacement)
{
    for (const auto& lComponent : aPlacement.entity->GetAllComponents()) {
        const auto* lGraphic = dynamic_cast<const UiGraphic*>(lComponent.get());
        if (lGraphic && lGraphic->IsEnabled() && aPlacement.tint.a * lGraphic->GetColor().a > 0) {
            PaintIn(aPainter, aPlacement, [&] { lGraphic->Paint(aPainter, aPlacement); });
        }
    }
}

void PaintCaret(Painter& aPainter)
{
    const Ref<UiInputField> lField = Ui::GetEditedField();
    const Ref<UiText> lText = lField ? lField->GetTextView() : nullptr;
    // The caret shows in the first half of each period: at 3.2 it is drawn, at 3.7 it is not.
    if (lText && std::fmod(Time::RealNow(), kCaretPeriod) < kCaretPeriod / 2) {
        PaintIn(aPainter, UiPlacement::Of(lText->GetEntity()),
                [&] { aPainter.DrawUpright(nullptr, lText->GetCaretRect(), lText->GetColor()); });
    }
}

void PaintFocus(Painter& aPainter)
{
    const Ref<UiControl> lControl = Ui::GetFocused();
    if (!lControl || !Ui::IsFocusShown() || !Ui::IsListening()) {
        return;
    }
    const AssetRef<Sprite>& lFrame = lControl->GetEntity().GetComponentAbove<UiCanvas>()->GetFocusFrame();
    const UiPlacement lPlacement = UiPlacement::Of(lControl->GetEntity());
    // The reach is in the control's own units, so it scales and turns with the control. A control
    // 40 wide gets a frame 50 wide.
    const Rect lPlace = Rect::Between(lPlacement.rect.Min() - kFocusReach, lPlacement.rect.Max() + kFocusReach);
    if (lFrame) {
        // The frame takes the control's placement, and with it the masks, group alpha and control
        // tint that apply there.
        PaintIn(aPainter, lPlacement, [&] { PaintSliced(aPainter, *lFrame, lPlace, colors::kWhite); });
    }
}

} // namespace

void UiOverlay::Draw(Painter& aPainter)
{
    for (const UiPlacement& lPlacement : UiPlacement::OfAll()) {
        PaintGraphics(aPainter, lPlacement);
    }
    // These come after all the canvases, so that no graphic covers them.
    PaintCaret(aPainter);
    PaintFocus(aPainter);
}

bool UiOverlay::ShowsWorld() const
{
    return std::ranges::any_of(Ui::GetCanvases(), [](const UiCanvas* aCanvas) {
        const Ref<UiSurface> lSurface = aCanvas->GetEntity().GetComponentBelow<UiSurface>();
        return lSurface && lSurface->IsRunning();
    });
}

bool UiOverlay::Shows(const Entity& aEntity) const
{
    // UiPlacement::OfAll does not go below a UiModel, so such an entity has no entry of its own in
    // the pass above.
    return bool(aEntity.GetComponentAbove<UiModel>());
}

} // namespace tumble
