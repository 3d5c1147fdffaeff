/*
 * Sends a key to the front screen's selection: arrows adjust the selected control or move on from
 * it, backspace erases in the edited field, and enter clicks. An arrow is offered to the control's
 * Nudge first, then to its neighbour on that side, then to a search for the nearest candidate. A
 * newly selected control is also revealed in its scroll view, if it is in one.
 */
#include "platform/ui/routing/KeyRouter.h"

#include "platform/ui/Ui.h"
#include "platform/ui/UiPlacement.h"
#include "platform/ui/controls/UiInputField.h"
#include "platform/ui/controls/UiScrollView.h"

#include <limits>

namespace tumble {

namespace {

// The axis picks x or y of a vector, and the sign makes a distance in the arrow's direction
// positive; y grows upwards.
struct Arrow {
    std::string_view key;
    UiDirection direction;
    int axis;
    float sign;
};

constexpr std::array kArrows{
    Arrow{"leftArrow", UiDirection::Left, 0, -1},
    Arrow{"rightArrow", UiDirection::Right, 0, 1},
    Arrow{"upArrow", UiDirection::Up, 1, 1},
    Arrow{"downArrow", UiDirection::Down, 1, -1},
};

constexpr float kUnreachable = std::numeric_limits<float>::max();

// A control in line with the present one is nearer than one off to the side.
float GetWalkingDistance(const Rect& aFrom, const Rect& aTo, const Arrow& aArrow)
{
    constexpr float kGapWeight = 4;
    constexpr float kOffsetWeight = 0.05F;
    const Vec2 lOffset = aTo.Center() - aFrom.Center();
    const float lAlong = lOffset[aArrow.axis] * aArrow.sign;
    // The centres must be at least half the larger size apart: between two controls 40 high, one
    // that sits 15 higher counts as beside the other, not above it.
    if (lAlong < std::max(aFrom.Size()[aArrow.axis], aTo.Size()[aArrow.axis]) / 2) {
        return kUnreachable;
    }
    const int lAcross = 1 - aArrow.axis;
    // Negative while the two overlap across the arrow's direction, in which case only the small
    // offset weight counts.
    const float lGap = std::abs(lOffset[lAcross]) - (aFrom.Size()[lAcross] + aTo.Size()[lAcross]) / 2;
    // Both 40 high, 100 to the right and 60 up: the gap is 20, so 100 + 80 + 3 = 183, and a
    // control straight ahead at 150 wins.
    return lAlong + kGapWeight * std::max(lGap, 0.0F) + kOffsetWeight * std::abs(lOffset[lAcross]);
}

Ref<UiControl> FindNext(UiControl& aFrom, const std::vector<Ref<UiControl>>& aCandidates, const Arrow& aArrow)
{
    // A usable neighbour wins without being compared with the candidates, so it need not be
    // navigable or in the same screen.
    if (const Ref<UiControl> lNeighbour = aFrom.GetNeighbour(aArrow.direction); lNeighbour && lNeighbour->IsUsable()) {
        return lNeighbour;
    }
    const Rect lFrom = UiPlacement::Of(aFrom.GetEntity()).Bounds();
    Ref<UiControl> lNearest;
    float lLeast = kUnreachable;
    for (const Ref<UiControl>& lControl : aCandidates) {
        const float lDistance = GetWalkingDistance(lFrom, UiPlacement::Of(lControl->GetEntity()).Bounds(), aArrow);
        // On a tie the earlier candidate stays. The control itself is ruled out by name, since one
        // without any size would pass at distance 0.
        if (lDistance < lLeast && lControl != &aFrom) {
            lLeast = lDistance;
            lNearest = lControl;
        }
    }
    return lNearest;
}

// With nothing selected in the screen, any arrow selects its first control.
void MoveSelection(Entity& aScreen, const Ref<UiControl>& aSelected, const Arrow& aArrow)
{
    if (aSelected && aSelected->IsUsable() && aSelected->Nudge(aArrow.direction)) {
        return;
    }
    std::vector<Ref<UiControl>> lCandidates = aScreen.GetComponentsBelow<UiControl>();
    std::erase_if(lCandidates, [](const Ref<UiControl>& aIt) { return !aIt->IsNavigable() || !aIt->IsUsable(); });
    if (lCandidates.empty()) {
        return;
    }
    // When nothing lies that way, the selection stays where it is.
    if (const Ref<UiControl> lNext = aSelected ? FindNext(*aSelected, lCandidates, aArrow) : lCandidates.front()) {
        Ui::Select(lNext);
        if (const Ref<UiScrollView> lScrollView = lNext->GetEntity().GetComponentAbove<UiScrollView>()) {
            lScrollView->Reveal(lNext->GetEntity());
        }
    }
}

} // namespace

void RouteKeyToSelection(std::string_view aKey, bool aIsRepeat)
{
    const Ref<Entity> lScreen = Ui::GetFrontScreen();
    const Ref<UiControl> lSelected = Ui::GetFocused();
    if (!lScreen) {
        return;
    }
    if (const auto* lArrow = std::ranges::find(kArrows, aKey, &Arrow::key); lArrow != kArrows.end()) {
        MoveSelection(*lScreen, lSelected, *lArrow);
    } else if (aKey == "backspace" && Ui::GetEditedField()) {
        Ui::GetEditedField()->EraseLast();
    } else if (aKey == "enter" && !aIsRepeat && lSelected && lScreen->GetComponent<UiGroup>()->EnterClicks()) {
        // Holding enter clicks once, as repeats are left out; arrows and backspace do act on
        // repeats.
        lSelected->Click();
    }
}

} // namespace tumble
