#pragma once

#include <array>
#include <memory>
#include <string>

namespace tumble {

class CharacterObject;
class ItemBase;
enum class eENCHANT_TYPE;
enum class ePARAM_GRADE;
enum class eWEAPON_TYPE;

// A snapshot of the item that an equipment control holds, taken when it is equipped. Hits, guards and the
// drawing read it instead of going back to the inventory.
class EquipBase {
public:
    // Strength, dexterity, intelligence and belief.
    using Grades = std::array<ePARAM_GRADE, 4>;

    EquipBase();

    // From the row at that position of the character's inventory; -1 is a blank item.
    void SetEquipInfo(int aSlotNumber, const CharacterObject& aCharacterObject);
    // From the item table. An index that it lacks is kept, with a blank item's values.
    void SetEquipInfoUseItemIndex(int aItemIndex);
    // The table's row, so without the enchantment and the upgrades of the copy that is held. Never null.
    std::shared_ptr<ItemBase> GetItemWithOutInventory() const;

    void SetKnockBackPower(float aWeight);
    float GetKnockBackPower() const;
    void SetParamGrade(const Grades& aParamGrade) { m_eParamGrade = aParamGrade; }
    const Grades& GetParamGrade() const { return m_eParamGrade; }
    void SetHorizontalPower(float aPower) { m_fHorizontalPower = aPower > 0 ? aPower : 0; }
    float GetHorizontalPower() const { return m_fHorizontalPower; }
    void SetVerticalPower(float aPower) { m_fVerticalPower = aPower > 0 ? aPower : 0; }
    float GetVerticalPower() const { return m_fVerticalPower; }
    void SetBackSpin(float aSpin) { m_fBackSpin = aSpin > 0 ? aSpin : 0; }
    float GetBackSpin() const { return m_fBackSpin; }
    void SetBouncePower(float aPower) { m_fBouncePower = aPower > 0 ? aPower : 0; }
    float GetBouncePower() const { return m_fBouncePower; }
    void SetEnchantType(eENCHANT_TYPE aEnchantType) { m_eEnchantType = aEnchantType; }
    eENCHANT_TYPE GetEnchantType() const { return m_eEnchantType; }
    void SetUpgradeLevel(int aLevel) { m_nUpgradeLevel = aLevel; }
    int GetUpgradeLevel() const { return m_nUpgradeLevel; }
    int GetEquipItemIndex() const { return m_nEquipItemIndex; }
    void SetName(std::string aName) { m_StrName = std::move(aName); }
    const std::string& GetName() const { return m_StrName; }

    // Also the base of a weapon's attack.
    float m_fHorizontalPower = 0;
    // Also the percentage that a guard holds off.
    float m_fVerticalPower = 0;
    float m_fBackSpin = 0;
    float m_fBouncePower = 0;
    // -1 for a bare hand or an empty slot.
    int m_nEquipItemIndex = 0;
    float m_fKnockBackPower = 0;
    std::string m_StrName;
    int m_nUpgradeLevel = 0;
    eENCHANT_TYPE m_eEnchantType;
    Grades m_eParamGrade{};
    eWEAPON_TYPE m_eWeaponType{};

private:
    void Fill(const ItemBase& aItem, int aItemIndex);
};

// The three sizes of shield; the two of bow; the two kinds of casting tool.
bool IsShieldType(eWEAPON_TYPE aType);
bool IsBowType(eWEAPON_TYPE aType);
bool IsCasterType(eWEAPON_TYPE aType);

// The resource path of an item's picture, or of its sheet of frames.
std::string EquipmentImagePath(std::string_view aFourDigitIndex);

} // namespace tumble
