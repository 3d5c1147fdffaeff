/*
 * Shows which save slots hold a game and lets the chosen one be started, loaded or erased. Fading
 * in fills the slots and puts the selection on the first; a click on a DataSlot moves it. Before
 * acting, the handlers copy the selected slot's number into PlayerDataManager::mCurrentSlotNumber,
 * since IsExistSaveData takes no slot, and starting or loading is left to the event handed to the
 * prompt. UiObjectUtility::mCurrentDataLoadMenu points here from the fade-in until OnExit clears
 * it.
 */
#include "menus/slots/DataLoadMenu.h"

#include "core/CommonGameEngine.h"
#include "data/ConstStringsManager.h"
#include "menus/MenuParts.h"
#include "menus/slots/DataSlot.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/storage/Files.h"
#include "platform/ui/UiText.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventUtility.h"
#include "world/rules/Prompts.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {

void DataLoadMenu::Describe(TypeBuilder<DataLoadMenu>& aType)
{
    aType.Base<UIBase>()
        .Field("m_Dataslots", &DataLoadMenu::m_Dataslots)
        .Field("m_DataLoadText", &DataLoadMenu::m_DataLoadText)
        .Method("DoDataLoad", &DataLoadMenu::DoDataLoad)
        .Method("OnDeleteDataPopup", &DataLoadMenu::OnDeleteDataPopup)
        .Method("OnClose", &DataLoadMenu::OnClose);
}

void DataLoadMenu::OnFadeInStart()
{
    UIBase::OnFadeInStart();
    UiObjectUtility::Instance().mCurrentDataLoadMenu = this;
    Refill();
}

// Once a game has been started, the screen must not follow it into the next scene.
void DataLoadMenu::OnUpdate()
{
    if (EventUtility::Instance().mCurrentFadeEventObject->IsFadeOutHold()) {
        CloseWhenOnTop(*this);
    }
}

void DataLoadMenu::OnExit()
{
    UiObjectUtility::Instance().mCurrentDataLoadMenu = nullptr;
    UIBase::OnExit();
}

void DataLoadMenu::Refill()
{
    SetDataSlot();
    // The refresh has to come after SetDataSlot, whose loop leaves mCurrentSlotNumber on the last
    // slot; OnReflesh sets it back to the selected one.
    CommonGameEngine::Instance().CallAfterFrame([lMenu = Ref(this)] { lMenu->OnReflesh(); });
}

void DataLoadMenu::SetDataSlot()
{
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    for (const Ref<DataSlot>& lSlot : m_Dataslots) {
        // IsExistSaveData answers for the current slot, so each slot is made current in turn
        // before it is asked about and filled.
        lSave.mCurrentSlotNumber = lSlot->m_nSlotNumber;
        lSave.IsExistSaveData() ? lSlot->SetData() : lSlot->SetNoData();
        lSlot->m_DataLoadMenu = this;
    }
    // at() throws on an empty list, so the menu needs at least one slot. The refill after a
    // deletion also brings the selection back to the first.
    m_LastSelectedSlot = m_Dataslots.at(0);
}

bool DataLoadMenu::MakeSelectedSlotCurrent() const
{
    if (m_LastSelectedSlot) {
        PlayerDataManager::Instance().mCurrentSlotNumber = m_LastSelectedSlot->m_nSlotNumber;
    }
    return bool(m_LastSelectedSlot);
}

void DataLoadMenu::OnReflesh()
{
    UIBase::OnReflesh();
    if (MakeSelectedSlotCurrent()) {
        ShowText(m_DataLoadText,
                 ConstString(PlayerDataManager::Instance().IsExistSaveData() ? "DataLoad" : "Beginning"));
    }
}

void DataLoadMenu::DoDataLoad()
{
    if (!MakeSelectedSlotCurrent()) {
        return;
    }
    const bool lSaved = PlayerDataManager::Instance().IsExistSaveData();
    AskPlayer(ConstString(lSaved ? "LoadFromData" : "StartFromBegin"), lSaved ? eEVENT::GAME_LOAD : eEVENT::GAME_START,
              {}, GameTime::Running);
}

void DataLoadMenu::OnDeleteDataPopup()
{
    if (!MakeSelectedSlotCurrent()) {
        return;
    }
    // A file that could not be read may be erased too.
    if (!Files::Exists(PlayerDataManager::GetPath(m_LastSelectedSlot->m_nSlotNumber))) {
        TellPlayer(ConstString("DoNotHaveData"), GameTime::Running);
        return;
    }
    const std::string lQuestion =
        Join({ConstString("RESET_DATA1"), ConstString("RESET_DATA2"), ConstString("RESET_DATA3")}, "\n");
    UiObjectUtility::Instance().OpenYesOrNoPopup(lQuestion, "OK", "NO", eEVENT::DELETE_DATA_SLOT, true, {}, false);
}

bool DataLoadMenu::DeleteSelectData()
{
    if (!MakeSelectedSlotCurrent()) {
        // Without a selection there was nothing to delete, which does not count as a failure.
        return true;
    }
    const bool lDeleted = PlayerDataManager::Instance().TryDeleteSaveFile(m_LastSelectedSlot->m_nSlotNumber);
    // As Erase All does: else the game in memory would come back at Continue, and with the next save.
    if (lDeleted) {
        EventUtility::Instance().ForgetUnsavedSlot();
    }
    // The slots are filled again after a failed deletion too, so that they show what is still
    // there.
    Refill();
    return lDeleted;
}

void DataLoadMenu::OnClose()
{
    UiObjectUtility::Instance().CloseLastUI();
}

bool DataLoadMenu::OnEnterButton()
{
    DoDataLoad();
    return true;
}

bool DataLoadMenu::OnRightHandButton()
{
    OnClose();
    return true;
}

bool DataLoadMenu::OnDirButtonRelease()
{
    OnReflesh();
    return true;
}

} // namespace tumble
