/*
 * Works out where UI objects lie by carrying a placement from the canvas down, one PlaceChild per
 * level. Transform, clip, tint and blocking are copied from the parent and then narrowed by
 * ApplyEffects. Of climbs to the nearest canvas for a single object, while OfAll walks down and
 * reuses the parent's result. Nothing is cached, so a placement is out of date once an object
 * above it changes.
 */
#include "platform/ui/UiPlacement.h"

#include "platform/ui/Ui.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/UiControl.h"

namespace tumble {

namespace {

Rect Intersect(const Rect& aFirst, const Rect& aSecond)
{
    const Vec2 lMin = glm::max(aFirst.Min(), aSecond.Min());
    // Rectangles that do not meet give an empty one, not a negative size: 0 to 10 and 20 to 30
    // yield 20 to 20.
    return Rect::Between(lMin, glm::max(lMin, glm::min(aFirst.Max(), aSecond.Max())));
}

// Adds what the object's own mask, group and control do to it and to all below it.
void ApplyEffects(UiPlacement& aPlacement)
{
    // toCanvas and rect must be set before this, as the mask's clip is taken from them. The clip
    // is an upright rectangle in canvas units, so a turned mask clips to its bounding box. Alphas
    // multiply, so 0.5 within 0.5 gives 0.25, and once a group stops blocking, nothing below it
    // blocks again.
    const Entity& lEntity = *aPlacement.entity;
    if (const auto* lMask = lEntity.FindComponent<UiMask>(); lMask && lMask->IsEnabled()) {
        aPlacement.clip = aPlacement.VisibleBounds();
    }
    if (const auto* lGroup = lEntity.FindComponent<UiGroup>()) {
        aPlacement.tint.a *= lGroup->GetAlpha();
        aPlacement.blocks = aPlacement.blocks && lGroup->Blocks();
    }
    if (const auto* lControl = lEntity.FindComponent<UiControl>(); lControl && lControl->IsEnabled()) {
        aPlacement.tint = aPlacement.tint * lControl->GetTint();
    }
}

void Collect(const UiPlacement& aPlacement, std::vector<UiPlacement>& aAll)
{
    // Adding the parent before its children gives the back to front order that painting relies on.
    aAll.push_back(aPlacement);
    if (aPlacement.entity->FindComponent<UiModel>()) {
        return;
    }
    for (Entity* lChild : aPlacement.entity->GetChildren()) {
        // A canvas starts a tree of its own, as it does in Of, and does not inherit from the one
        // above it.
        if (lChild->IsActive() && !lChild->FindComponent<UiCanvas>()) {
            Collect(aPlacement.PlaceChild(*lChild), aAll);
        }
    }
}

} // namespace

UiPlacement UiPlacement::Of(Entity& aEntity)
{
    if (aEntity.FindComponent<UiCanvas>()) {
        UiPlacement lRoot{.entity = &aEntity};
        ApplyEffects(lRoot);
        return lRoot;
    }
    const Ref<Entity> lParent = aEntity.GetParent();
    // With no canvas above, the topmost object is placed in a default placement that spans the
    // whole canvas area.
    return (lParent ? Of(*lParent) : UiPlacement()).PlaceChild(aEntity);
}

std::vector<UiPlacement> UiPlacement::OfAll()
{
    std::vector<UiPlacement> lAll;
    for (const UiCanvas* lCanvas : Ui::GetCanvases()) {
        Collect(Of(lCanvas->GetEntity()), lAll);
    }
    return lAll;
}

UiPlacement UiPlacement::PlaceChild(Entity& aChild) const
{
    const auto* lShape = aChild.FindComponent<UiRect>();
    // An object without a UiRect fills its parent's rectangle and turns about the middle.
    const Rect lPlace = lShape ? lShape->PlaceIn(rect) : rect;
    const Vec2 lPivot = lPlace.Min() + lPlace.Size() * (lShape ? lShape->GetPivot() : Vec2(0.5F));

    UiPlacement lChild = *this;
    lChild.entity = &aChild;
    lChild.toCanvas = toCanvas * Affine::Compose(lPivot, aChild.GetLocalRotation(), aChild.GetLocalScale());
    // The rectangle is measured from the pivot. A place at (10, 20) of 100 by 40 with a centred
    // pivot has it at (60, 40), so the rectangle starts at (-50, -20).
    lChild.rect = {lPlace.x - lPivot.x, lPlace.y - lPivot.y, lPlace.w, lPlace.h};
    ApplyEffects(lChild);
    return lChild;
}

Rect UiPlacement::VisibleBounds() const
{
    return Intersect(Bounds(), clip);
}

bool UiPlacement::Covers(Vec2 aCanvasPoint) const
{
    const Rect lVisible = VisibleBounds();
    // The visible bounds are upright, so a turned object also needs the test in its own units to
    // leave out the corners. Testing for emptiness first keeps an object scaled to zero on both
    // axes from having its transform inverted.
    return lVisible.w > 0 && lVisible.h > 0 && lVisible.Contains(aCanvasPoint) && rect.Contains(ToLocal(aCanvasPoint));
}

} // namespace tumble
