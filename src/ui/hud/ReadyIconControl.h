#pragma once

#include "platform/objects/Component.h"

namespace tumble {

enum class eREADY_ICON { LEFT_HAND, RIGHT_HAND, SKILL };

// Marks the HUD's icon of a hand or of the quick skill. The icon looks the same in every stance.
class ReadyIconControl : public Component {
public:
    static void Describe(TypeBuilder<ReadyIconControl>& aType);

    void SetTwoHandEquip(bool /*aOn*/) {}
    void SetArrowEquip(bool /*aOn*/) {}

    eREADY_ICON m_eReadyIcon = eREADY_ICON::LEFT_HAND;
};

} // namespace tumble
