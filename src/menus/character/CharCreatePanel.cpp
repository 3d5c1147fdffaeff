/*
 * Runs the screen on which a new character is made. Choosing a class writes a beginner into the
 * current save data, dresses the preview and refills the texts, so the attributes on screen are
 * read back from PlayerDataManager and not from the class table. Starting the game adds the typed
 * name, writes the file and asks for confirmation. The outfit is kept apart in m_nModelEquipments
 * and handed over only at that point.
 */
#include "menus/character/CharCreatePanel.h"

#include "core/ObjectSearch.h"
#include "data/ConstStringsManager.h"
#include "menus/MenuParts.h"
#include "menus/character/PreviewPerson.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/controls/UiInputField.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "world/rules/NewCharacter.h"
#include "world/rules/Prompts.h"

namespace tumble {

namespace {

// Each key names the row's text and its object.
constexpr std::pair<const char*, int (PlayerDataManager::*)() const> kAttributeRows[] = {
    {"Health", &PlayerDataManager::GetHealth},    {"Endurance", &PlayerDataManager::GetEndurance},
    {"Str", &PlayerDataManager::GetStrength},     {"Dex", &PlayerDataManager::GetDexterity},
    {"Int", &PlayerDataManager::GetIntelligence}, {"Blf", &PlayerDataManager::GetBelief},
};

} // namespace

// The buttons of the screen reach these methods by their text names, so a name here, odd spelling
// included, has to match the one its template uses.
void CharCreatePanel::Describe(TypeBuilder<CharCreatePanel>& aType)
{
    aType.Base<LooksScreen>()
        .Field("m_listClassButtons", &CharCreatePanel::m_listClassButtons)
        .Method("SetPolice", &CharCreatePanel::SetPolice)
        .Method("SetSholar", &CharCreatePanel::SetSholar)
        .Method("SetSlaveHunter", &CharCreatePanel::SetSlaveHunter)
        .Method("SetGoodOutlaw", &CharCreatePanel::SetGoodOutlaw)
        .Method("SetPeddler", &CharCreatePanel::SetPeddler)
        .Method("SetShaman", &CharCreatePanel::SetShaman)
        .Method("SetFarmer", &CharCreatePanel::SetFarmer)
        .Method("AllClearBody", &CharCreatePanel::AllClearBody)
        .Method("StartGame", &CharCreatePanel::StartGame)
        .Method("GoBack", &CharCreatePanel::GoBack);
}

void CharCreatePanel::OnFadeInStart()
{
    UIBase::OnFadeInStart();
    // Read before a class is set below, as SetCharacterData looks its row up in this list.
    LoadCharacterCreateData();
    m_CenterPanel = GetEntity().FindDescendant("CenterTextPanel");
    m_NameInputField = GetPart<UiInputField>(GetEntity().FindDescendant("NameInputField"));
    if (m_NameInputField) {
        FitNameField(*m_NameInputField);
    }
    m_DescriptPanel = GetEntity().FindDescendant("DescriptPanel");
    m_StartButton = GetEntity().FindDescendant("StartButton");
    ShowText(m_StartButton, "Text", ConstString("Start"));
    FindPreview();
    SetGenderText();
    // Comes last, because it fills the panels, the preview and the save data that the lines above
    // have found or loaded. The screen thus opens with a class already chosen.
    SetCharacterData(eCLASS::POLICE);
}

void CharCreatePanel::LoadCharacterCreateData()
{
    m_ListCharacterCreateData = ReadCharacterCreateTable();
}

const CharacterCreateData* CharCreatePanel::GetClassData(eCLASS aChoicedClass) const
{
    return FindClassData(m_ListCharacterCreateData, aChoicedClass);
}

void CharCreatePanel::SetCharacterData(eCLASS aCLASS)
{
    // The lookup answers with a pointer, and everything below needs a real row, so this stands
    // before the first member is changed.
    const CharacterCreateData& lClass = RequireClass(GetClassData(aCLASS), aCLASS);
    m_eChoicedClass = aCLASS;
    m_nModelEquipments = lClass.m_nEquipments;
    // A newly chosen class is shown dressed, even if the body was bare before.
    m_bBodyCleard = false;
    // Has to precede SetValueTexts, which shows what the save data holds. The typed name goes
    // along, so changing class does not lose it.
    WriteBeginnerToSlot(lClass, GetTypedName());
    CalculateValues();

    DressForClass();
    ShowSlotLooks();
    SetValueTexts();
    ShowText(m_DescriptPanel, "Text", InCurrentLanguage(lClass.m_StrDescription));
    ShowText(m_CenterPanel, "ClassName", InCurrentLanguage(lClass.m_StrClassName));
    for (std::size_t i = 0; i < m_listClassButtons.size(); ++i) {
        // The buttons must be listed in the order of eCLASS: for SLAVE_HUNTER, number 2, the third
        // button turns yellow and the others white.
        Highlight(*m_listClassButtons[i], i == std::size_t(aCLASS));
    }
}

void CharCreatePanel::DressForClass() const
{
    // The position in the array is the slot. Without a preview model the loop does not run at all.
    for (std::size_t i = 0; m_CharCreateModel && i < m_nModelEquipments.size(); ++i) {
        const auto lSlot = eEQUIPMENT_SLOT_TYPE(i);
        if (m_nModelEquipments[i] == -1) {
            // An empty slot is cleared explicitly, or the item of the class chosen before would
            // stay on the model.
            m_CharCreateModel->ReleaseItem(lSlot);
        } else {
            m_CharCreateModel->EquipItemIndex(m_nModelEquipments[i], lSlot == eEQUIPMENT_SLOT_TYPE::LEFT_HAND);
        }
    }
}

void CharCreatePanel::SetValueTexts() const
{
    for (const auto& lRow : kAttributeRows) {
        SetCenterTexts(lRow.first);
    }
}

// Finds the row by its key and shows its label and number. The key is also the object's path, so
// "Str" fills "Str" and "Str/Value"; a key outside the table shows nothing.
void CharCreatePanel::SetCenterTexts(std::string_view aUiText) const
{
    for (const auto& [lKey, lGet] : kAttributeRows) {
        if (aUiText == lKey) {
            ShowText(m_CenterPanel, lKey, ConstString(lKey));
            ShowText(m_CenterPanel, Format("{0}/Value", lKey), ToText((PlayerDataManager::Instance().*lGet)()));
        }
    }
}

void CharCreatePanel::CalculateValues()
{
    FillBeginnerGauges();
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    // The save starts with nothing worn, though the model is dressed. StartGame passes the class's
    // outfit on separately.
    lSave.GetEquipmentItemIndexs().fill(-1);
    lSave.GetEquipmentSlotNumbers().fill(-1);
    lSave.ResetEventData();
}

// A switch: one press strips the model, the next dresses it again. Dressing goes through
// SetCharacterData, so it also writes the beginner into the save data anew.
void CharCreatePanel::AllClearBody()
{
    m_bBodyCleard = !m_bBodyCleard;
    if (!m_bBodyCleard) {
        SetCharacterData(m_eChoicedClass);
    } else if (m_CharCreateModel) {
        m_CharCreateModel->Strip(false);
    }
}

// Without an input field the name is empty, which StartGame treats as a name not yet entered.
std::string CharCreatePanel::GetTypedName() const
{
    return m_NameInputField ? CleanName(m_NameInputField->GetText()) : "";
}

// The event that leaves the scene does not save, so the file is written before anything is asked.
void CharCreatePanel::StartGame()
{
    const std::string lName = GetTypedName();
    // Leaves before the name is set and the file written, so the player can correct it on the open
    // screen.
    if (!IsDrawnWhole(lName)) {
        TellPlayer(ConstString("NameLettersUndrawn"));
        return;
    }
    PlayerDataManager::Instance().SetName(lName);
    // The name and face chosen here are the ones the life begins with.
    PlayerDataManager::Instance().GetCurrentSaveData().mIsNewLife = false;
    PlayerDataManager::Instance().InGamePlayDataSaveWithDefaultGame(m_nModelEquipments);
    // Tested only after the file is written. The screen stays open, and the next attempt writes
    // the file again with the new name.
    if (lName.empty()) {
        TellPlayer(ConstString("InputYourName"));
        return;
    }
    // The coloured name takes the place of {0} in the question.
    const std::string lQuestion = Format(ConstString("NameConfirm"), "<color=blue>" + lName + "</color>");
    UiObjectUtility::Instance().OpenYesOrNoPopup(lQuestion, ConstString("YES"), ConstString("NO"),
                                                 eEVENT::EXIT_LOCAL_POINT_WITH_OUT_SAVE, false, {}, true);
}

void CharCreatePanel::GoBack()
{
    AskPlayer(ConstString("GoToMain"), eEVENT::GO_TO_TITLE);
}

bool CharCreatePanel::OnEnterButton()
{
    // Enter takes the same path as the start button, with the same checks and the same question.
    StartGame();
    return true;
}

// Merely closed, the screen would leave an empty scene behind.
bool CharCreatePanel::OnBackButton()
{
    GoBack();
    return true;
}

} // namespace tumble
