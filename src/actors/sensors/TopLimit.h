#pragma once

#include "platform/objects/Component.h"

namespace tumble {

// The ceiling of a field. Whatever stays against it is moved far down.
class TopLimit : public Component {
private:
    void OnContactStay(const Contact& aContact) override;
};

} // namespace tumble
