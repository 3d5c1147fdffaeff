#pragma once

#include "actors/character/CharacterObject.h"

namespace tumble {

// The character that the player steers in a field, whose body is also the ball of the shot. It loads itself from
// the save slot with a new name and new looks, shows its HP, MP and stamina on the HUD, gains levels, and keeps
// its inventory in the slot, rebuilding it from there after every change.
class PlayerBase : public CharacterObject {
public:
    static void Describe(TypeBuilder<PlayerBase>& aType);
    PlayerBase();

    // Loading

    void SetCharacterStatus() override;
    // Takes the looks of the save slot.
    void AppearanceRefresh();

    // Stats

    // Works out the three maxima from the attributes, and fills HP, MP and stamina.
    void RefillGauges();
    // A player whose controls a flash has taken away cannot be hurt: neither a blow nor a burn lands.
    bool IsImmortal() const override;
    int Damege(int aDamege, Color aColor, bool aHideGuage) override;
    void SetHP(int aHp) override;
    void SetMaxHP(int aMaxHp) override;
    void SetAddHP(int aHp) override;
    void SetMP(int aMp) override;
    void SetMaxMP(int aMaxMp) override;
    void SetAddMP(int aMp) override;
    void SetStamina(float aStamina) override;
    void SetMaxStamina(float aMaxStamina) override;
    void SetAddStamina(float aStamina) override;
    void SetExp(int aExp) override;
    void SetAddExp(int aExp) override;
    void DoLevelUp(int aNowYourLevelIsN);

    // Events and travel

    // Uses whatever the player stands at.
    void RunEvent();
    void WarpPoint(Vec3 aPos);
    void GotoWorldMap();
    // Keys reach the player through the key router, so these have nothing to poll.
    void InputUpdate() { KeyInputUpdate(); }
    void KeyInputUpdate() {}
    void UpdatePlayerInfoText() {}

    // Items. A slot number is a position in the inventory.

    void SetItems(bool aWithSave, bool aDoReSetAnimation);
    void SetSaveDataToItemList();
    void EquipItemSlotNumber(int aTargetSlotNumber, bool aLeftHand, bool aDoReSetAnimation) override;
    void DoChangeRightHand(int aSlotNumber, bool aDoReSetAnimation) override;
    void DoChangeLeftHand(int aSlotNumber, bool aDoReSetAnimation) override;
    void SetArrowsIcon();
    // Call when the row at that position has been removed.
    void FillBlnkSlot(int aBlankSlotNumber);
    // None or a blank item empties the quick slot.
    void SetQuickSlot(std::shared_ptr<ItemBase> aItemBase);
    void UseQuickSlot();

    // Skills

    void SetSkills();
    // Shows the selected quick skill on the HUD.
    void SetQuickSlotSkill();
    std::shared_ptr<SkillBase> GetSelectedSkill();
    std::shared_ptr<SkillBase> GetSelectedSkill(int aSkillIndex) override;
    bool DoSelectedSkill() override;
    void SkillNext();
    void SkillPrevious();

    // Attacks

    // Asks for the swing that launches the ball. It is made as soon as the body can, and again if it is cut short.
    void RequestLaunchSwing();
    void DoBallShot() override;
    void SpwanEquippedBullet() override;
    std::string GetArrowShotUpString() const override { return "ArrowShotUp"; }
    // The one swing state also answers to the name of the attack whose clip it plays.
    bool IsAnimationState(std::string_view aAnimationName) const override;
    using CharacterObject::IsMoveCondition;

    // The HUD's own gauges serve where the template names none.
    Ref<GuageBar> m_HpBar;
    Ref<GuageBar> m_MpBar;
    Ref<GuageBar> m_StaminaBar;

    // Never null: a blank item when the slot is empty.
    std::shared_ptr<ItemBase> m_QuickSlot;
    Ref<Entity> m_QuickSlotImage;
    int m_nQuickSlotItemNumber = -1;
    // A skill index for each quick skill, -1 for an empty entry. Every save copies the list into the slot.
    std::vector<int> m_nQuickSkillIndexs;
    int m_nQuickSkillNumberSelectIndex = 0;

    // The input axes, -1 to 1. They count for nothing once the shot is armed.
    float m_fHorizontal = 0;
    float m_fVertical = 0;
    float m_fJumpUpdate = 0;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

    int DamegeByKind(int aDamege) override;
    void AfterDie() override;
    void DieCheckUpdate() override;
    void AirStateUpdate() override;
    void MoveUpdate() override;
    void JumpUpdate() override;
    void DoPlayHandAnimation() override;

private:
    void FindGuages();
    void RollIdentity();
    void LoadStats();
    void LevelUpCheck();
    void WearSavedEquipment(bool aDoReSetAnimation);
    static bool IsShotArmed();
    void EquipBow(int aPosition, bool aDoReSetAnimation);
    // Puts the row into the slot in place of what was there.
    void Wear(int aPosition, eEQUIPMENT_SLOT_TYPE aSlot, bool aDoReSetAnimation);
    void ShowEquipment(int aPosition, eEQUIPMENT_SLOT_TYPE aSlot, bool aDoReSetAnimation);
    void TakeIntoHand(Ref<HandEquipControl> aHand, int aSlotNumber, bool aDoReSetAnimation);
    void ShowQuickCount();
    void LaunchUpdate();
    std::string OrdinaryBlowName() const;
    std::string ChooseSwing(const std::string& aComposedName) const;

    int m_nShownQuickCount = 0;
    bool m_bLaunchRequested = false;
    // The attack whose clip the swing state plays now.
    std::string m_strSwingClipName;
};

} // namespace tumble
