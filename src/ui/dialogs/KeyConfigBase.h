#pragma once

#include "core/UIAutoLinkBase.h"

namespace tumble {

// Lists what the keyboard's keys do.
class KeyConfigBase : public UIAutoLinkBase {
public:
    static void Describe(TypeBuilder<KeyConfigBase>& aType);

    void OnClose();
};

} // namespace tumble
