/*
 * Writes a beginner of a given class into the current save slot, and holds the rules for cleaning,
 * checking and shortening names. A class is looked up first and then required, so the functions
 * that write it take a reference and need no null check. Attributes must be written before the
 * gauges, which are worked out from them.
 */
#include "world/rules/NewCharacter.h"

#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "data/items/ItemTypes.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/text/Fonts.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiInputField.h"
#include "save/PlayerDataManager.h"

#include <algorithm>

namespace tumble {

namespace {

constexpr int kGaugePerPoint = 10;

// Gold, level, experience and inventory lines start the same for each class; only the six
// attributes come from the table.
void WriteStats(PlayerDataManager& aSave, const CharacterCreateData& aClass)
{
    aSave.SetGold(100);
    aSave.SetLevel(1);
    aSave.SetExp(0);
    aSave.SetNextLevelExp(100);
    aSave.SetStatUpValue(0);
    aSave.SetInventoryLine(5);
    aSave.SetHealth(aClass.m_nHealth);
    aSave.SetEndurance(aClass.m_nEndurance);
    aSave.SetStrength(aClass.m_nStrength);
    aSave.SetDexterity(aClass.m_nDexterity);
    aSave.SetIntelligence(aClass.m_nIntelligence);
    aSave.SetBelief(aClass.m_nBelief);
}

void WriteBelongings(SaveData& aSlot, const CharacterCreateData& aClass)
{
    std::vector<int> lItems(aClass.m_nEquipments.begin(), aClass.m_nEquipments.end());
    // An empty equipment slot is -1 and is no item. Equipment of 3, -1 and 7 with a belonging 12
    // gives the items 3, 7, 12.
    std::erase(lItems, -1);
    lItems.insert(lItems.end(), aClass.mHavingitemIndex.begin(), aClass.mHavingitemIndex.end());
    aSlot.ClearItems();
    for (const int lItem : lItems) {
        aSlot.AddItemUnit(lItem, static_cast<int>(eENCHANT_TYPE::NONE), 0);
    }

    aSlot.mListPlayerHavingSkillIndex.clear();
    // A class whose first skill is -1 starts with an empty skill list.
    if (aClass.m_nFirstSkillIndex != -1) {
        aSlot.mListPlayerHavingSkillIndex.push_back(aClass.m_nFirstSkillIndex);
    }
}

} // namespace

const CharacterCreateData* FindClassData(const std::vector<CharacterCreateData>& aClasses, eCLASS aClass)
{
    // The result points into aClasses, so it holds only until that list is changed or read anew.
    const auto lFound = std::ranges::find(aClasses, aClass, &CharacterCreateData::m_eClass);
    return lFound == aClasses.end() ? nullptr : &*lFound;
}

const CharacterCreateData& RequireClass(const CharacterCreateData* aFound, eCLASS aClass)
{
    // Logged before the check, so the log names the class even when it is not found.
    LogManager::PushString(Format("## SetCharacterData : {0}", EnumName(aClass)));
    if (!aFound) {
        Fail(Format("the class table has no {0}", EnumName(aClass)));
    }
    return *aFound;
}

void WriteBeginnerToSlot(const CharacterCreateData& aClass, std::string_view aName)
{
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    lSave.SetName(aName);
    WriteStats(lSave, aClass);
    FillBeginnerGauges();
    WriteBelongings(lSave.GetCurrentSaveData(), aClass);
}

void FillBeginnerGauges()
{
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    // Each maximum is set before its gauge is filled from it. Health of 12 gives a maximum of 120
    // HP, and 120 HP to start with.
    lSave.SetMaxHP(lSave.GetHealth() * kGaugePerPoint);
    lSave.SetHP(lSave.GetMaxHP());
    lSave.SetMaxMP(lSave.GetIntelligence() * kGaugePerPoint);
    lSave.SetMP(lSave.GetMaxMP());
    lSave.SetMaxStamina(float(lSave.GetEndurance() * kGaugePerPoint));
    lSave.SetStamina(lSave.GetMaxStamina());
    lSave.SetStaminaRefreshInterval(0.0001F);
}

std::string CleanName(std::string_view aName)
{
    // Trimmed last, since removing a sign can bare a blank: "Kim |" becomes "Kim " and then "Kim".
    return std::string(Trim(Join(Split(aName, "+|<>[]"), "")));
}

bool IsDrawnWhole(std::string_view aName)
{
    return std::ranges::all_of(DecodeUtf8(aName), [](char32_t aCode) { return Fonts::Has(aCode); });
}

void ShowName(UiText& aText, std::string_view aName, const std::function<std::string(std::string_view)>& aCompose)
{
    aText.SetText(aCompose(aName));
    // Shortened by whole code points, as cutting bytes could split a letter. If nothing fits, the
    // loop ends with the ellipsis alone.
    std::u32string lKept = DecodeUtf8(aName);
    while (aText.IsClipped() && !lKept.empty()) {
        lKept.pop_back();
        // Not "Kim …", but "Kim…".
        while (!lKept.empty() && lKept.back() == U' ') {
            lKept.pop_back();
        }
        aText.SetText(aCompose(EncodeUtf8(lKept + U'…')));
    }
}

void FitNameField(UiInputField& aField)
{
    aField.SetLimit(GlobalStatic::MAX_NAME_LETTERS);
}

} // namespace tumble
