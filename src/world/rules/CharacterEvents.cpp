/*
 * Makes the player's character, renames it, and resets or erases saved games. Creation fills the
 * current slot from the class table and saves it before the main scene is asked for. Erasing a
 * save needs the confirm code typed into the common pop-up, whereas a reset outside the title
 * scene asks for no code here and puts the present player back to the defaults.
 */
#include "world/events/EventUtility.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "data/ConstStringsManager.h"
#include "data/people/NameGeneratingUtility.h"
#include "menus/items/CharStatusBase.h"
#include "menus/slots/DataLoadMenu.h"
#include "platform/base/Strings.h"
#include "platform/objects/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/controls/UiControl.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "ui/screens/TitleControl.h"
#include "world/rules/NewCharacter.h"
#include "world/rules/Prompts.h"

namespace tumble {

namespace {

// Without a save the title offers a new game, and nothing to continue.
void RefreshTitleMenu()
{
    const UiObjectUtility& lUi = UiObjectUtility::Instance();
    for (const Ref<UiControl>& lButton : lUi.mTitleButtons) {
        // A null button gets an empty name, which matches neither case, so it is never
        // dereferenced below. Buttons with other names keep their state.
        const std::string lName = lButton ? lButton->GetEntity().GetName() : "";
        if (lName == "game_start" || lName == "continue") {
            lButton->GetEntity().SetActive(lName == "game_start");
        }
    }
    if (lUi.mTitleControl) {
        lUi.mTitleControl->OnReflesh();
    }
}

} // namespace

void EventUtility::CreateCharacter()
{
    // The order matters: SetCharacterData looks the class up in the table read here, and sets the
    // m_nModelEquipments that the save below is given.
    LoadCharacterCreateData();
    SetCharacterData(m_eChoicedClass);
    // The beginner of the tale is given a name and face at the field.
    PlayerDataManager::Instance().GetCurrentSaveData().mIsNewLife = true;
    PlayerDataManager::Instance().InGamePlayDataSaveWithDefaultGame(m_nModelEquipments);
    LeaveMenuFor("MainGameScene");
}

void EventUtility::LoadCharacterCreateData()
{
    m_ListCharacterCreateData = ReadCharacterCreateTable();
}

void EventUtility::SetCharacterData(eCLASS aCLASS)
{
    // A class that the table lacks fails here, before anything in the slot is overwritten.
    const CharacterCreateData& lClass = RequireClass(GetClassData(aCLASS), aCLASS);
    WriteBeginnerToSlot(lClass, NameGeneratingUtility::Instance().GenerateFullName(GetCurrentLanguage()));
    m_nModelEquipments = lClass.m_nEquipments;
}

const CharacterCreateData* EventUtility::GetClassData(eCLASS aChoicedClass) const
{
    return FindClassData(m_ListCharacterCreateData, aChoicedClass);
}

void EventUtility::EditNameDone(std::string_view aNewName) const
{
    // A name such as "<>" or one of blanks alone is empty once cleaned, and the old name then
    // stays.
    const std::string lName = CleanName(aNewName);
    if (lName.empty()) {
        return;
    }
    CommonObjectUtility::Instance().GetPlayerBase()->SetName(lName);
    // Else a game left before anything else saves would forget it.
    PlayerDataManager::Instance().SavePlayData();
    if (const Ref<CharStatusBase> lStatus = UiObjectUtility::Instance().mCurrentPlayerCharStatusBase) {
        lStatus->SetStatusValueInfo();
    }
}

bool EventUtility::IsResetCodeTyped() const
{
    const std::string lTyped = UiObjectUtility::Instance().GetCommonPopupInputText();
    // Empty input is refused before the comparison, so confirming without typing never passes.
    return !lTyped.empty() && lTyped == m_strResetCode;
}

void EventUtility::ResetData()
{
    if (Scenes::GetActiveName() == "TitleScene") {
        return IsResetCodeTyped() ? ClearSaveDatas() : TellPlayerPlainly("Do not Match Confirm Code.");
    }

    PlayerBase& lPlayer = *CommonObjectUtility::Instance().GetPlayerBase();
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    lPlayer.AllReleaseEquipment();
    lSave.DefaultSetting();
    lPlayer.SetCharacterStatus();
    lSave.ResetEventData();
    // Saved last, so that the file holds both the defaults and the cleared event data.
    lSave.SavePlayData();
}

void EventUtility::ClearSaveDatas()
{
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    // Then nothing is erased.
    if (!lSave.TryDeleteSaveFile(lSave.mCurrentSlotNumber)) {
        return;
    }
    // Reached only once the save file is gone: a failed deletion leaves the preferences as they
    // were too.
    Preferences::RemoveAll();
    Preferences::Save();
    ForgetUnsavedSlot();
    RefreshTitleMenu();
    TellPlayerPlainly("Data Reset Success.");
}

// Empties the current slot in memory, unless a save exists for it. The lists and the last place
// are cleared only when they belong to that slot: with slot 2 current and the records of slot 0 in
// hand, only the slot's own data is reset.
void EventUtility::ForgetUnsavedSlot()
{
    PlayerDataManager& lSlots = PlayerDataManager::Instance();
    if (lSlots.IsExistSaveData()) {
        return;
    }
    lSlots.GetCurrentSaveData() = {};
    // The records in hand may be another slot's, which stays as it is.
    if (lSlots.GetSlotOfRecords() != lSlots.mCurrentSlotNumber) {
        return;
    }
    CommonObjectUtility::Instance().mRealTimeSpwanObjectData.clear();
    mListLibraryData.clear();
    mLastLocalPointName.clear();
}

void EventUtility::DeleteDataSlot() const
{
    // A wrong code and a finished deletion each get a message. When DeleteSelectData answers
    // false, nothing more is done or said here.
    if (!IsResetCodeTyped()) {
        TellPlayer(ConstString("DoNotMatchCode"), GameTime::Running);
    } else if (UiObjectUtility::Instance().mCurrentDataLoadMenu->DeleteSelectData()) {
        if (const Ref<TitleControl> lTitle = UiObjectUtility::Instance().mTitleControl) {
            lTitle->OnReflesh();
        }
        TellPlayer(ConstString("DataDeleteSuccess"), GameTime::Running);
    }
}

} // namespace tumble
