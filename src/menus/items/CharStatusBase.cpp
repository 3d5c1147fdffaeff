/*
 * Fills the status screen and connects it to the item grid that it hosts. The grid and the screen
 * point at each other: HostInventory makes the link, OnExit cuts the grid's side of it, and the
 * grid's mUsingObject names the character for both. HostInventory has to run before InitInventory,
 * which skips the grid when none has been found. After that OnFrame keeps the quick-slot cell
 * current, while the key handlers hand their presses to the grid through PassKey.
 */
#include "menus/items/CharStatusBase.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "menus/MenuParts.h"
#include "menus/items/EquipmentSlotScript.h"
#include "menus/items/Inventory.h"
#include "menus/items/QuickSlotScript.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiControl.h"
#include "ui/UiObjectUtility.h"
#include "ui/dialogs/InputTextControlBase.h"
#include "world/rules/NewCharacter.h"

namespace tumble {

namespace {

// White marks an attribute that the equipment raises. A bonus of zero or less gives gray, the same
// test by which AttributeText decides whether to show the parts.
void ShowAttribute(UiText& aText, int aAttribute, float aBonus)
{
    aText.SetText(AttributeText(aAttribute, aBonus));
    aText.SetColor(aBonus > 0 ? colors::kWhite : colors::kGray);
}

} // namespace

// With an attribute of 12 and a bonus of 3 the text shows 12 and +3 in brackets, then the total
// 15. With a bonus of -2 the brackets are dropped and only the total 10 is left, so a loss shows
// in the total alone.
std::string AttributeText(int aAttribute, float aBonus)
{
    const std::string lParts = Format("(<color=grey>{0}</color><color=cyan>+{1}</color>) ", aAttribute, aBonus);
    return (aBonus > 0 ? lParts : "") + ToText(float(aAttribute) + aBonus);
}

void CharStatusBase::Describe(TypeBuilder<CharStatusBase>& aType)
{
    // OnClose is virtual, so a call through this pointer reaches the override of a derived screen
    // such as the smith's.
    aType.Base<UIBase>()
        .Field("m_QuickSlotCell", &CharStatusBase::m_QuickSlotCell)
        .Method("OnClose", &CharStatusBase::OnClose)
        .Method("DoEditName", &CharStatusBase::DoEditName)
        .Method("OnOpenSkills", &CharStatusBase::OnOpenSkills);
}

void CharStatusBase::OnFadeInStart()
{
    m_StatusValueInfo = GetEntity().FindChild(GlobalStatic::UI_CHAR_STATUS_INFO_VALUE_NAME);
    HostInventory(GlobalStatic::UI_CHAR_STATUS_INVENTORY_PANEL);
    if (const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase()) {
        // The grid is built from the item list as it stands when InitInventory runs, so whatever
        // changes the list has to come before it.
        lPlayer->SetSaveDataToItemList();
        InitInventory(lPlayer);
    }
}

void CharStatusBase::HostInventory(std::string_view aPanel)
{
    // The panel has to be stored first, because GetMyInventory looks for the grid on
    // m_InventoryPanel.
    m_InventoryPanel = GetEntity().FindChild(aPanel);
    m_MainInventory = GetMyInventory();
    if (m_MainInventory) {
        m_MainInventory->m_CurrentCharStatusBase = this;
    }
}

void CharStatusBase::OnExit()
{
    UIBase::OnExit();
    // The grid must not keep pointing at a screen that has ended.
    if (m_MainInventory) {
        m_MainInventory->m_CurrentCharStatusBase = nullptr;
    }
}

Ref<Inventory> CharStatusBase::GetMyInventory() const
{
    return GetPart<Inventory>(m_InventoryPanel);
}

void CharStatusBase::SetCharacterObject(const Ref<CharacterObject>& aCharacterObject)
{
    if (m_MainInventory) {
        m_MainInventory->mUsingObject = aCharacterObject;
    }
}

// The character goes in first, because Refresh reads the item list through the grid's
// mUsingObject. SetUpInventoryObject precedes Refresh because it finds the layer that the cells
// are put in and drops the old selection.
void CharStatusBase::InitInventory(Ref<CharacterObject> aCharacterObject)
{
    SetCharacterObject(aCharacterObject);
    if (m_MainInventory) {
        m_MainInventory->SetUpInventoryObject();
        m_MainInventory->Refresh();
        // The equipment cells lie anywhere below this screen and not in the grid's list, so each
        // one is given the character here.
        for (const Ref<EquipmentSlotScript>& lSlot : GetEntity().GetComponentsBelow<EquipmentSlotScript>()) {
            lSlot->m_UsingObject = aCharacterObject;
        }
    }
    // This is a virtual call: the smith's screen overrides it with an empty body and so shows no
    // summary.
    SetStatusValueInfo();
}

void CharStatusBase::SetStatusValueInfo()
{
    // Without the info panel, the grid or a character the texts keep what they last showed.
    if (!m_StatusValueInfo || !m_MainInventory || !m_MainInventory->mUsingObject) {
        return;
    }
    const Inventory& lGrid = *m_MainInventory;
    const CharacterObject& lWho = *lGrid.mUsingObject;
    if (lGrid.m_Result_Name) {
        ShowName(*lGrid.m_Result_Name, lWho.GetName());
    }
    ShowText(lGrid.m_Result_Gender, CommonGameEngine::GetGenderText(lWho));
    ShowText(lGrid.m_Result_Level, ToText(lWho.GetLevel()));
    ShowText(lGrid.m_Result_Exp, Format("{0}/{1}", lWho.GetExp(), lWho.GetNextLevelExp()));
    // The weapons' upgrades add to the forward power of every blow.
    float lUpgrades = 0;
    for (const std::shared_ptr<ItemBase>& lItem : lWho.m_Equipments) {
        lUpgrades += WeaponUpgradeGain(*lItem);
    }
    // The numbers 1 to 4 pick the equipment's bonus to strength, dexterity, intelligence and
    // belief in that order, and must stay paired with the getter beside them. Strength alone also
    // gets the upgrades: strength 10, equipment 2 and upgrades 3 make a bonus of 5 and a total of
    // 15.
    ShowAttribute(*lGrid.m_Result_HorizontalPower, lWho.GetStrength(), lWho.GetResultDataEquipments(1) + lUpgrades);
    ShowAttribute(*lGrid.m_Result_VerticalPower, lWho.GetDexterity(), lWho.GetResultDataEquipments(2));
    ShowAttribute(*lGrid.m_Result_BackSpinPower, lWho.GetIntelligence(), lWho.GetResultDataEquipments(3));
    ShowAttribute(*lGrid.m_Result_BouncePower, lWho.GetBelief(), lWho.GetResultDataEquipments(4));
}

// The quick-slot cell shows the player's quick item, and takes a tap only for something that can become it.
void CharStatusBase::OnFrame()
{
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    if (!m_QuickSlotCell || !lPlayer) {
        return;
    }
    // Setting the item every frame lets a change of the player's quick item show without any
    // notice to this screen.
    m_QuickSlotCell->SetQuickItem(lPlayer->m_QuickSlot);
    const std::shared_ptr<ItemBase> lItem = m_MainInventory->GetSelectedItem();
    m_QuickSlotCell->GetComponent<UiControl>()->SetInteractable(lItem && lItem->HasQuickUse());
}

void CharStatusBase::OnClose()
{
    UiObjectUtility::Instance().CloseLastUI();
}

void CharStatusBase::DoEditName()
{
    if (const auto lDialog =
            UiObjectUtility::Instance().OpenUI<InputTextControlBase>(GlobalStatic::UI_INPUT_TEXT_CONTROL, false)) {
        // The event tells the dialog what its text is for; nothing is reserved when the dialog did
        // not open.
        lDialog->SetReserveEvent(eEVENT::EDIT_NAME);
    }
}

void CharStatusBase::OnOpenSkills()
{
    UiObjectUtility::Instance().OpenSkillsInfoUI();
}

bool CharStatusBase::OnBackButton()
{
    // Going through the virtual OnClose gives the back button the same clean-up as the close
    // button.
    OnClose();
    return true;
}

bool CharStatusBase::OnLeftHandButton()
{
    return PassKey(&Inventory::LeftKey);
}

bool CharStatusBase::OnRightHandButton()
{
    return PassKey(&Inventory::RightKey);
}

bool CharStatusBase::OnEnterButton()
{
    return PassKey(&Inventory::OnCallSelectedMenu);
}

// Calls the given grid method when there is a grid. The key counts as handled either way, so it
// answers true even without one.
bool CharStatusBase::PassKey(void (Inventory::*aKey)()) const
{
    if (m_MainInventory) {
        ((*m_MainInventory).*aKey)();
    }
    return true;
}

} // namespace tumble
