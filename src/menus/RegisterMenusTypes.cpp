/*
 * Registers the component types of the menus, grouped by what they belong to: items and
 * inventories, shops and enchanting, characters, library, rewards, skills and save slots. A new
 * component needs its header above and a place in one of these lists.
 */
#include "GameTypes.h"

#include "menus/character/CharCreatePanel.h"
#include "menus/character/CharEdit.h"
#include "menus/character/CharModelViewUI.h"
#include "menus/character/MemberHireShopMenu.h"
#include "menus/character/PreviewPerson.h"
#include "menus/character/StatUpControl.h"
#include "menus/items/EnchantBottomPanel.h"
#include "menus/items/EnchantMenuSelectAbleController.h"
#include "menus/items/EnchantSystemBase.h"
#include "menus/items/EquipmentSlotScript.h"
#include "menus/items/InventoryItemSlotScript.h"
#include "menus/items/NpcInventory.h"
#include "menus/items/QuickSlotScript.h"
#include "menus/items/ShopBase.h"
#include "menus/library/Library.h"
#include "menus/library/LibraryRecordUI.h"
#include "menus/library/LibrarySlot.h"
#include "menus/rewards/ItemLootingPopupBase.h"
#include "menus/rewards/RandomizeItemPopup.h"
#include "menus/skills/SkillSlotScript.h"
#include "menus/skills/SkillsTrainShop.h"
#include "menus/slots/DataLoadMenu.h"
#include "menus/slots/DataSlot.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void RegisterMenusTypes()
{
    // Inventory has no header of its own name among the includes; it comes in through the others,
    // as do CharStatusBase and SkillsInfo below. Removing an include that looks unneeded can
    // therefore break these lists.
    RegisterTypes<InventoryItemSlotScript, EquipmentSlotScript, QuickSlotScript, Inventory, NpcInventory>();
    RegisterTypes<CharStatusBase, ShopBase, EnchantSystemBase, EnchantBottomPanel, EnchantMenuSelectAbleController>();
    RegisterTypes<PreviewPerson, CharModelViewUI, CharCreatePanel, CharEdit, StatUpControl, MemberHireShopMenu>();
    // The split into several calls is only for reading. A type belongs in exactly one of them.
    RegisterTypes<Library, LibrarySlot, LibraryRecordUI>();
    RegisterTypes<RandomizeItemPopup, ItemLootingPopupBase>();
    RegisterTypes<SkillSlotScript, SkillsInfo, SkillsTrainShop>();
    RegisterTypes<DataLoadMenu, DataSlot>();
}

} // namespace tumble
