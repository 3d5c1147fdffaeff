#pragma once

#include "ui/UIBase.h"

namespace tumble {

// A screen whose reference fields are bound, at its creation, to the objects of its template that bear their names.
class UIAutoLinkBase : public UIBase {
protected:
    void OnCreate() override;
};

} // namespace tumble
