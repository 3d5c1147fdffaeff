/*
 * Declares a read-only sheet that is filled from one character. SetCharacterDetailData is the
 * centre: it rebuilds both slot lists and rewrites the figure and the texts, and
 * CallSetCharacterDetailData is its entry for delayed calls. The text, preview and layer members
 * must be linked before either runs.
 */
#pragma once

#include "core/Callbacks.h"
#include "core/UIAutoLinkBase.h"

namespace tumble {

class CharacterObject;
class Inventory;
class ItemBase;
class PreviewPerson;
class SkillBase;
class SkillsInfo;
class SlotScript;
class Template;
class UiText;

// The recruiter's sheet on the player: figure, belongings, skills and numbers. It changes nothing.
class MemberHireShopMenu : public UIAutoLinkBase {
public:
    static void Describe(TypeBuilder<MemberHireShopMenu>& aType);

    // Expects a Ref<CharacterObject> as the first parameter.
    void CallSetCharacterDetailData(const CallbackParams& aParams);
    void SetCharacterDetailData(CharacterObject& aCharacter);
    // Clears mItemSlots whatever aLayer is, so a different layer would gather slots with each
    // call. CreateSkillSlots has the same tie to mSkillSlots.
    void CreateInventorySlots(const std::vector<std::shared_ptr<ItemBase>>& aItems, const Ref<Entity>& aLayer);
    void CreateSkillSlots(const std::vector<std::shared_ptr<SkillBase>>& aSkills, const Ref<Entity>& aLayer);
    // aPosition goes into the entity's name and aNumber into m_nSlotNumber; both callers pass the
    // same index for the two.
    static Ref<SlotScript> AddSlot(const Ref<Entity>& aLayer, int aPosition, int aNumber,
                                   const AssetRef<Template>& aTemplate);
    void ClearSlotsItemSlot();
    void ClearSlotSkillSlot();

    void OnClose();
    // The recruiter never takes anybody.
    void OnHire() {}

    void OnFadeInStart() override;
    void OnExit() override;
    void OnReflesh() override;
    bool OnLeftHandButton() override;
    bool OnRightHandButton() override;
    bool OnDirButton() override { return true; }

    // Each is linked to the child of its name.
    Ref<UiText> m_NameValue;
    Ref<UiText> m_GenderValue;
    Ref<UiText> m_LevelValue;
    Ref<UiText> m_HpValue;
    Ref<UiText> m_MpValue;
    Ref<UiText> m_StaminaValue;
    // This and the next five are paired with eSTAT_LIST by the array in ShowNumbers, not by their
    // order here.
    Ref<UiText> m_HealthValue;
    Ref<UiText> m_EnduranceValue;
    Ref<UiText> m_StrValue;
    Ref<UiText> m_DexValue;
    Ref<UiText> m_IntValue;
    Ref<UiText> m_BlfValue;
    Ref<UiText> m_AiTypeName;
    Ref<UiText> m_AiInfoDesc;
    Ref<UiText> m_JobValue;
    Ref<UiText> m_Personality;
    Ref<UiText> m_PersonalityDesc;
    Ref<PreviewPerson> m_CharCreateModel;
    Ref<Entity> mItemSlots;
    Ref<Entity> mSkillSlots;
    Ref<Inventory> m_SelectedInventory;
    Ref<SkillsInfo> m_SelectedSkillsInfo;

    // Both templates need a SlotScript and a UiControl on the entity they make.
    AssetRef<Template> m_ItemSlotTemplate;
    AssetRef<Template> m_SkillSlotTemplate;

private:
    void ShowFigure(const CharacterObject& aCharacter) const;
    void ShowNumbers(const CharacterObject& aCharacter) const;
};

} // namespace tumble
