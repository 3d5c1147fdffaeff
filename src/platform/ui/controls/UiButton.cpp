/*
 * Turns a click into calls: the handler that the template binds runs first, then the actions added
 * in code, in the order they were added.
 */
#include "platform/ui/controls/UiButton.h"

#include "platform/base/Log.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void UiButton::Describe(TypeBuilder<UiButton>& aType)
{
    aType.Base<UiControl>().Field("onClick", &UiButton::m_OnClick);
}

void UiButton::Click()
{
    if (!IsUsable()) {
        return;
    }
    m_OnClick.Call(GetEntity());
    // A copy, since an action may add another.
    for (const auto& lAction : std::vector(m_listActions)) {
        Guarded(GetEntity().GetName(), lAction);
    }
}

std::string UiButton::GetHandlerName() const
{
    // Without a click handler, the name of the press, release or select handler stands in.
    const std::string lName = m_OnClick.GetName();
    return lName.empty() ? UiControl::GetHandlerName() : lName;
}

} // namespace tumble
