#pragma once

#include "platform/ui/controls/UiControl.h"

#include <functional>

namespace tumble {

// A control that acts when a finger is lifted from it.
class UiButton : public UiControl {
public:
    static void Describe(TypeBuilder<UiButton>& aType);

    // Runs after the handler of the template.
    void AddClickAction(std::function<void()> aAction) { m_listActions.push_back(std::move(aAction)); }
    // Does nothing while it is not usable.
    void Click() override;
    std::string GetHandlerName() const override;

private:
    UiHandler m_OnClick;
    std::vector<std::function<void()>> m_listActions;
};

} // namespace tumble
