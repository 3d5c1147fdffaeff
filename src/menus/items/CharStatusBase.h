#pragma once

#include "ui/UIBase.h"

namespace tumble {

class CharacterObject;
class Inventory;
class QuickSlotScript;

// The status screen: the player's items, what is worn, and a summary of the character.
class CharStatusBase : public UIBase {
public:
    static void Describe(TypeBuilder<CharStatusBase>& aType);

    Ref<Inventory> GetMyInventory() const;
    void SetCharacterObject(const Ref<CharacterObject>& aCharacterObject);
    virtual void InitInventory(Ref<CharacterObject> aCharacterObject);
    virtual void SetStatusValueInfo();

    // The screen's buttons.
    virtual void OnClose();
    void DoEditName();
    void OnOpenSkills();

    void OnFadeInStart() override;
    void OnExit() override;
    bool OnBackButton() override;
    bool OnLeftHandButton() override;
    bool OnRightHandButton() override;
    bool OnEnterButton() override;

    Ref<Entity> m_StatusValueInfo;
    Ref<Entity> m_InventoryPanel;
    Ref<Inventory> m_MainInventory;
    Ref<QuickSlotScript> m_QuickSlotCell;

protected:
    // Makes the grid on that child this screen's own.
    void HostInventory(std::string_view aPanel);

private:
    void OnFrame() override;
    bool PassKey(void (Inventory::*aKey)()) const;
};

// An attribute as the summary shows it: the total, after its two parts when the equipment adds to it.
std::string AttributeText(int aAttribute, float aBonus);

} // namespace tumble
