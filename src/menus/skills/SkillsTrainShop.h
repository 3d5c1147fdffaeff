#pragma once

#include "menus/skills/SkillsInfo.h"

namespace tumble {

// The trainer's screen: a teacher's skills above the player's own. It only asks; the event mailbox teaches.
class SkillsTrainShop : public SkillsInfo {
public:
    static void Describe(TypeBuilder<SkillsTrainShop>& aType);

    // Builds the teacher's list and grid.
    void SlotsSetup();
    // Lays out the list, and greys what the player knows.
    void CreateSkillInfoSlots(const SkillList& aSkills, const Ref<Entity>& aContent);
    void TrainSkill();

    void InitSlot() override;
    void QuickSlotColorUpdate() override {}
    bool IsChoosable(const SkillSlotScript& aSlot) const override;

    void OnReflesh() override;
    void OnUpdate() override;
    void OnExit() override;
    bool OnEnterButton() override;
    bool OnLeftHandButton() override { return OnEnterButton(); }
    bool OnRightHandButton() override { return OnBackButton(); }

    SkillList m_listLearnedShopSkillsData;
    std::vector<int> m_listTeachersSkillShopIndex;
    Ref<Entity> m_TeachersSlotContentLayer;
    Ref<Entity> m_TrainSkill;
    Ref<Entity> m_Close;

private:
    // The skill that the button would teach, if one is chosen.
    const SkillBase* GetChosenSkill() const;
};

} // namespace tumble
