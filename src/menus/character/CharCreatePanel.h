#pragma once

#include "data/people/CharacterCreateData.h"
#include "menus/character/LooksScreen.h"

namespace tumble {

class UiInputField;

// The screen on which a character is made: name, class and looks. Each choice rewrites the current save slot,
// and setting out writes its file.
class CharCreatePanel : public LooksScreen {
public:
    static void Describe(TypeBuilder<CharCreatePanel>& aType);

    void SetPolice() { SetCharacterData(eCLASS::POLICE); }
    void SetSholar() { SetCharacterData(eCLASS::SCHOLAR); }
    void SetSlaveHunter() { SetCharacterData(eCLASS::SLAVE_HUNTER); }
    void SetGoodOutlaw() { SetCharacterData(eCLASS::GOOD_OUTLAW); }
    void SetPeddler() { SetCharacterData(eCLASS::PEDDLER); }
    void SetShaman() { SetCharacterData(eCLASS::SHAMAN); }
    void SetFarmer() { SetCharacterData(eCLASS::FARMER); }
    void SetCharacterData(eCLASS aCLASS);
    const CharacterCreateData* GetClassData(eCLASS aChoicedClass) const;
    void LoadCharacterCreateData();

    void SetValueTexts() const;
    void SetCenterTexts(std::string_view aUiText) const;
    static void CalculateValues();
    // Strips the preview, or dresses it again by applying the class anew.
    void AllClearBody();
    void StartGame();
    // Asks whether to go back to the title.
    void GoBack();

    void OnFadeInStart() override;
    bool OnRightHandButton() override { return true; }
    bool OnEnterButton() override;
    bool OnBackButton() override;

    EquipmentNumbers m_nModelEquipments{};
    Ref<Entity> m_CenterPanel;
    Ref<UiInputField> m_NameInputField;
    Ref<Entity> m_DescriptPanel;
    Ref<Entity> m_StartButton;
    // In the order of eCLASS.
    std::vector<Ref<Entity>> m_listClassButtons;
    eCLASS m_eChoicedClass = eCLASS::POLICE;
    std::vector<CharacterCreateData> m_ListCharacterCreateData;

private:
    std::string GetTypedName() const;
    void DressForClass() const;
};

} // namespace tumble
