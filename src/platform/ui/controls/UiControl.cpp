/*
 * Keeps the state that the controls share: whether one can be used, how many fingers hold it, its
 * tint and its neighbours. Press and Release must come in pairs, because the finger count alone
 * decides when their handlers run and whether the control counts as held.
 */
#include "platform/ui/controls/UiControl.h"

#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiCanvas.h"

namespace tumble {

namespace {

constexpr Color kHeldTint{0.78F, 0.76F, 0.72F, 1};
constexpr Color kLockedTint{0.78F, 0.78F, 0.78F, 0.7F};

} // namespace

void UiControl::Describe(TypeBuilder<UiControl>& aType)
{
    aType.Field("interactable", &UiControl::m_bInteractable)
        .Field("navigable", &UiControl::m_bNavigable)
        .Field("showsPress", &UiControl::m_bShowsPress)
        .Field("left", &UiControl::m_Left)
        .Field("right", &UiControl::m_Right)
        .Field("up", &UiControl::m_Up)
        .Field("down", &UiControl::m_Down)
        .Field("onPress", &UiControl::m_OnPress)
        .Field("onRelease", &UiControl::m_OnRelease)
        .Field("onSelect", &UiControl::m_OnSelect);
}

bool UiControl::IsUsable() const
{
    // The walk starts at the control's own entity, so a group on the same object can lock it too.
    for (Ref<Entity> lAbove = GetEntity(); lAbove; lAbove = lAbove->GetParent()) {
        if (const auto* lGroup = lAbove->FindComponent<UiGroup>(); lGroup && !lGroup->IsInteractable()) {
            return false;
        }
    }
    return IsRunning() && m_bInteractable;
}

Color UiControl::GetTint() const
{
    if (!m_bInteractable) {
        return kLockedTint;
    }
    return IsHeld() && m_bShowsPress ? kHeldTint : colors::kWhite;
}

Ref<UiControl> UiControl::*UiControl::NeighbourField(UiDirection aDirection)
{
    // The order must match UiDirection, whose value is the index: Down is 3 and picks m_Down.
    constexpr std::array kFields{&UiControl::m_Left, &UiControl::m_Right, &UiControl::m_Up, &UiControl::m_Down};
    return kFields.at(static_cast<std::size_t>(aDirection));
}

Ref<UiControl> UiControl::GetNeighbour(UiDirection aDirection) const
{
    return this->*NeighbourField(aDirection);
}

void UiControl::SetNeighbour(UiDirection aDirection, Ref<UiControl> aNeighbour)
{
    this->*NeighbourField(aDirection) = aNeighbour;
}

std::string UiControl::GetHandlerName() const
{
    // The first bound handler wins, in the order press, release, select.
    for (const UiHandler* lHandler : {&m_OnPress, &m_OnRelease, &m_OnSelect}) {
        if (std::string lName = lHandler->GetName(); !lName.empty()) {
            return lName;
        }
    }
    return {};
}

// Of several fingers on one control, the first presses it and the last releases it.
void UiControl::Press(Vec2 aPoint)
{
    if (++m_nFingers == 1) {
        m_OnPress.Call(GetEntity());
    }
    // Runs for later fingers too, so a second finger that lands on a slider moves its value
    // although no press is reported.
    DragTo(aPoint);
}

void UiControl::Release()
{
    if (--m_nFingers == 0) {
        m_OnRelease.Call(GetEntity());
    }
}

void UiControl::NotifySelected()
{
    m_OnSelect.Call(GetEntity());
}

} // namespace tumble
