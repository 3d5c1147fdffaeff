#pragma once

#include "ui/UIBase.h"

namespace tumble {

class CharacterObject;
class SkillBase;
class SkillSlotScript;
class Template;
class UiText;

// The skills screen: what the player has learnt, and which of it is on the quick list.
class SkillsInfo : public UIBase {
public:
    using SkillList = std::vector<std::shared_ptr<const SkillBase>>;

    static void Describe(TypeBuilder<SkillsInfo>& aType);

    virtual void InitSlot();
    virtual void QuickSlotColorUpdate();
    void ClearSlots();
    // Lays out the bound character's skills.
    void CreateSkillInfoSlots(const Ref<Entity>& aContent);
    Ref<SkillSlotScript> AddSlot(const Ref<Entity>& aContent, int aX, int aY, int aNumber, const SkillList& aSkills);
    // Whether a press on that cell selects it, besides showing its skill.
    virtual bool IsChoosable(const SkillSlotScript& aSlot) const;
    void ShowSkill(const SkillBase& aSkill) const;

    void AddOrRemoveSlot();
    void OnAddOrRemoveSlot() { AddOrRemoveSlot(); }
    void OnClear();
    void OnClose();
    void OnOK() {}
    void SelectSlot() {}
    int GetSelectedSlotNumber() const { return m_nSelectedSlotNumber; }
    void SetSelectedSlotNumber(int aNumber) { m_nSelectedSlotNumber = aNumber; }

    void OnFadeInStart() override;
    void OnEnter() override;
    void OnReflesh() override;
    void OnUpdate() override;
    void OnExit() override;
    bool OnBackButton() override;
    bool OnEnterButton() override;
    bool OnLeftHandButton() override;
    bool OnRightHandButton() override;

    AssetRef<Template> m_SlotTemplate;
    Ref<Entity> m_VerticalScroll;
    Ref<Entity> m_Confirm;
    Ref<Entity> m_AddQuickSlot;
    Ref<Entity> m_QuickSlotClear;
    Ref<UiText> m_SkillName;
    Ref<UiText> m_SkillType;
    Ref<UiText> m_SkillCost;
    Ref<UiText> m_SkillDesc;
    std::vector<Ref<SkillSlotScript>> m_listSlots;
    int m_nSelectedSlotNumber = 0;
    int m_nMaxX = 6;
    int m_nMaxY = 0;
    Ref<Entity> m_SlotContentLayer;
    Ref<CharacterObject> m_UsingObject;

protected:
    // Answers the cells that it made.
    std::vector<Ref<SkillSlotScript>> LayOut(const SkillList& aSkills, const Ref<Entity>& aContent);
    // Finds the tooltip below the panel and empties it.
    void InitTooltip(Entity& aPanel);
};

} // namespace tumble
