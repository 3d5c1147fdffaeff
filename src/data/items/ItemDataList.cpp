/*
 * Reads the item table into a list of templates and finds them by index. ReadItem fills the fields
 * from a row, and CreateItem then derives durability and icon from them. The table has to be
 * loaded before any lookup, since an empty list answers each index with a blank item.
 */
#include "data/items/ItemDataList.h"

#include "data/CSVReader.h"

namespace tumble {

namespace {

// The order must match ParamGrades and RequiredStats: entry 0 takes its grade from "STR" and its
// requirement from "R_STR".
constexpr std::array kAttributeColumns{"STR", "DEX", "INT", "BLF"};

ItemBase ReadItem(const CsvRow& aRow)
{
    // Fields without a column keep their defaults, such as a stack of 1 and no enchantment.
    ItemBase lItem;
    lItem.m_nIndex = aRow.GetInt("ItemIndex");
    lItem.m_eItemType = aRow.GetEnum<eITEM_TYPE>("ItemType");
    lItem.m_nPrice = aRow.GetInt("Price");
    lItem.m_nData1 = aRow.GetFloat("Data1");
    lItem.m_nData2 = aRow.GetFloat("Data2");
    lItem.m_nData3 = aRow.GetFloat("Data3");
    lItem.m_nData4 = aRow.GetFloat("Data4");
    lItem.m_eTypeValue = aRow.GetEnum<eDRESSING_TYPE>("TypeValue");
    lItem.m_StrName = aRow.GetLocalText("_Name");
    lItem.m_StrDesc = aRow.GetLocalText("_Desc");
    lItem.m_fWeight = aRow.GetFloat("Weight");
    lItem.m_eWeaponType = aRow.GetEnum<eWEAPON_TYPE>("WeaponType");
    for (std::size_t i = 0; i < kAttributeColumns.size(); ++i) {
        lItem.m_eParamGrade[i] = aRow.GetEnum<ePARAM_GRADE>(kAttributeColumns[i]);
        lItem.m_nRequireStats[i] = aRow.GetInt(std::string("R_") + kAttributeColumns[i]);
    }
    lItem.m_bIsCanEnchant = aRow.GetFlag("IsCanEnchant");
    lItem.m_bIsHideHair = aRow.GetFlag("HideHair");
    lItem.m_bIsHideBread = aRow.GetFlag("HideBread");
    lItem.m_eMaterialType = aRow.GetEnum<eMATERIAL_TYPE>("MaterialType");
    return lItem;
}

} // namespace

void ItemDataList::LoadItemDataList()
{
    // Loading again replaces the list and does not add to it. Templates handed out earlier live on
    // through their shared pointers, but lookups no longer find them.
    m_ListItemDataBase.clear();
    for (const CsvRow& lRow : CSVReader::Read("DataTable/CSV/ItemDataList")) {
        // Making an item is what gives it its durability and its icon.
        m_ListItemDataBase.push_back(ReadItem(lRow).CreateItem());
    }
}

std::shared_ptr<ItemBase> ItemDataList::IndexToItem(int aIndex) const
{
    const auto lFound = std::ranges::find(m_ListItemDataBase, aIndex, &ItemBase::m_nIndex);
    // A hit is the template itself, not a copy, so a change made through it reaches everyone who
    // looks up that index. A miss can be told by the blank item's index of -1.
    return lFound == m_ListItemDataBase.end() ? std::make_shared<ItemBase>() : *lFound;
}

} // namespace tumble
