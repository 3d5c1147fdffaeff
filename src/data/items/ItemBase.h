#pragma once

#include "actors/CharacterEnums.h"
#include "data/Language.h"
#include "data/items/ItemTypes.h"
#include "platform/content/Asset.h"

namespace tumble {

class Sprite;

// What a smith's upgrades add to a weapon's forward power, a tenth of it for each level.
inline float UpgradeGain(float aPower, int aLevel)
{
    return aPower / 10 * float(aLevel);
}

// An item: a row of the item table, which nobody changes, or somebody's own copy of one.
// A new ItemBase is the blank that stands for an empty hand or slot.
class ItemBase {
public:
    enum class eITEM_TYPE {
        NOT_SET = -1,
        HEAD_ARMOR,
        HAND,
        UPPER_BODY_ARMOR,
        LOWER_BODY_ARMOR,
        GUNTLET_ARMOR,
        RING,
        BOOTS_ARMOR,
        ONCE_USING,
        INFINITY_USING,
        QUEST,
        MATERIAL,
    };

    // A copy that lies in no inventory yet.
    std::shared_ptr<ItemBase> CreateItem() const;

    const std::string& GetCurrentLocalName() const { return InCurrentLanguage(m_StrName); }
    const std::string& GetCurrentLocalDesc() const { return InCurrentLanguage(m_StrDesc); }
    // The default icon for an item without its own.
    AssetRef<Sprite> GetItemIcon() const;
    void SetItemIcon(AssetRef<Sprite> aIcon) { m_ItemIcon = std::move(aIcon); }
    // Neither goes below 0.
    void SetAddValue(int aAddValue);
    void AddUpgradeLevel(int aAddLevel);
    // A ring is no armour.
    bool IsArmor() const;
    bool IsCaster() const;
    // Whether its units share one inventory row.
    bool IsStackable() const;
    // A one-use item that does its work when it is used from the bag or at hand. Arrows are spent by the bow,
    // and the mirror and the talisman by their buttons on the HUD.
    bool HasQuickUse() const;
    bool FitsSlot(eEQUIPMENT_SLOT_TYPE aSlot) const;
    // The seconds for which a hit with it holds its wielder still.
    float GetHitDelay() const;
    float GetMpCost() const { return m_nData1 * 0.5F; }

    int GetIndex() const { return m_nIndex; }
    void SetIndex(int aIndex) { m_nIndex = aIndex; }
    int GetPrice() const { return m_nPrice; }
    void SetPrice(int aPrice) { m_nPrice = aPrice; }
    float GetData1() const { return m_nData1; }
    void SetData1(float aData1) { m_nData1 = aData1; }
    float GetData2() const { return m_nData2; }
    void SetData2(float aData2) { m_nData2 = aData2; }
    float GetData3() const { return m_nData3; }
    void SetData3(float aData3) { m_nData3 = aData3; }
    float GetData4() const { return m_nData4; }
    void SetData4(float aData4) { m_nData4 = aData4; }
    int GetValue() const { return m_nValue; }
    void SetValue(int aValue) { m_nValue = aValue; }
    int GetDurable() const { return m_nDurable; }
    void SetDurable(int aDurable) { m_nDurable = aDurable; }
    eDRESSING_TYPE GetDressingTypeValue() const { return m_eTypeValue; }
    void SetDressingTypeValue(eDRESSING_TYPE aDressingTypeValue) { m_eTypeValue = aDressingTypeValue; }
    int GetSlotNumber() const { return m_nSlotNumber; }
    void SetSlotNumber(int aSlotNumber) { m_nSlotNumber = aSlotNumber; }
    const LocalText& GetName() const { return m_StrName; }
    void SetName(const LocalText& aName) { m_StrName = aName; }
    const LocalText& GetDesc() const { return m_StrDesc; }
    void SetDesc(const LocalText& aDesc) { m_StrDesc = aDesc; }
    float GetWeight() const { return m_fWeight; }
    void SetWeight(float aWeight) { m_fWeight = aWeight; }
    bool IsEquip() const { return mIsEquip; }
    void SetEquip(bool aEquip) { mIsEquip = aEquip; }
    eITEM_TYPE GetItemType() const { return m_eItemType; }
    void SetItemType(eITEM_TYPE aItemType) { m_eItemType = aItemType; }
    eWEAPON_TYPE GetWeaponType() const { return m_eWeaponType; }
    void SetWeaponType(eWEAPON_TYPE aWeaponType) { m_eWeaponType = aWeaponType; }
    eENCHANT_TYPE GetEnchantType() const { return m_eEnchantType; }
    void SetEnchantType(eENCHANT_TYPE aEnchantType) { m_eEnchantType = aEnchantType; }
    int GetUpgradeLevel() const { return m_nUpgradeLevel; }
    void SetUpgradeLevel(int aUpgradeLevel) { m_nUpgradeLevel = aUpgradeLevel; }
    bool IsCanEnchant() const { return m_bIsCanEnchant; }
    void SetCanEnchant(bool aCanEnchant) { m_bIsCanEnchant = aCanEnchant; }
    bool IsHideBread() const { return m_bIsHideBread; }
    void SetHideBread(bool aHideBread) { m_bIsHideBread = aHideBread; }
    bool IsHideHair() const { return m_bIsHideHair; }
    void SetHideHair(bool aHideHair) { m_bIsHideHair = aHideHair; }
    const ParamGrades& GetParamGrade() const { return m_eParamGrade; }
    void SetParamGrade(const ParamGrades& aParamGrade) { m_eParamGrade = aParamGrade; }
    const RequiredStats& GetRequireStats() const { return m_nRequireStats; }
    void SetRequireStats(const RequiredStats& aRequireStats) { m_nRequireStats = aRequireStats; }
    eMATERIAL_TYPE GetMaterial() const { return m_eMaterialType; }
    void SetMaterial(eMATERIAL_TYPE aMaterial) { m_eMaterialType = aMaterial; }

    int m_nIndex = -1;
    // Below 0 it cannot be sold.
    int m_nPrice = 0;
    // What it adds to the ball shot: forward power, upward power, back spin and bounce.
    // The first is also a weapon's attack, and the second a shield's guard percentage.
    float m_nData1 = 0;
    float m_nData2 = 0;
    float m_nData3 = 0;
    float m_nData4 = 0;
    // The number of units in the stack.
    int m_nValue = 1;
    int m_nDurable = 0;
    eDRESSING_TYPE m_eTypeValue = eDRESSING_TYPE::MANY_PIECE;
    // Its row in its owner's inventory.
    int m_nSlotNumber = -1;
    LocalText m_StrName;
    LocalText m_StrDesc;
    float m_fWeight = 1;
    AssetRef<Sprite> m_ItemIcon;
    bool mIsEquip = false;
    eITEM_TYPE m_eItemType = eITEM_TYPE::NOT_SET;
    eWEAPON_TYPE m_eWeaponType = eWEAPON_TYPE::NO_WEAPON;
    eENCHANT_TYPE m_eEnchantType = eENCHANT_TYPE::NONE;
    int m_nUpgradeLevel = 0;
    bool m_bIsCanEnchant = false;
    bool m_bIsHideBread = false;
    bool m_bIsHideHair = false;
    ParamGrades m_eParamGrade{};
    RequiredStats m_nRequireStats{};
    eMATERIAL_TYPE m_eMaterialType = eMATERIAL_TYPE::NORMAL;
};

using eITEM_TYPE = ItemBase::eITEM_TYPE;

} // namespace tumble
