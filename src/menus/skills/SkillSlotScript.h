#pragma once

#include "menus/SlotScript.h"

namespace tumble {

class SkillBase;
class SkillsInfo;

// The cell that shows one skill. Pressing it fills its screen's tooltip.
class SkillSlotScript : public SlotScript {
public:
    static void Describe(TypeBuilder<SkillSlotScript>& aType);

    void SetSkill(std::shared_ptr<const SkillBase> aSkill);

    void OnInitializeInfo() override;
    void OnUpdateInfo() override;
    void OnSlotDown() override;

    Ref<SkillsInfo> m_SkillsInfo;
    std::shared_ptr<const SkillBase> m_SkillBase;
    bool m_bQuickSkillSlot = false;
    // Shown on the cell that the screen's buttons act on.
    Ref<Entity> m_ChosenFrame;
};

} // namespace tumble
