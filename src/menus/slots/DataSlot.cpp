/*
 * Fills and handles the button of one save slot. DataLoadMenu calls SetData or SetNoData and then
 * hands itself over in m_DataLoadMenu; from then on a click stores this slot as the menu's
 * m_LastSelectedSlot and refreshes the menu, and OnFrame shows the "Chosen" child while this slot
 * is the one stored there.
 */
#include "menus/slots/DataSlot.h"

#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "data/ConstStringsManager.h"
#include "menus/MenuParts.h"
#include "menus/slots/DataLoadMenu.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"
#include "save/EncryptedPlayerPrefs.h"
#include "save/PlayerDataManager.h"

namespace tumble {

namespace {

// A file that cannot be read still has a slot to show; starting from it is what deals with it.
SaveData PeekAtSlot(int aSlotNumber)
{
    // A failed read is logged and gives a default SaveData, so SetData still has its fallbacks and
    // the menu can go on to the next slot.
    try {
        return PlayerDataManager::GetDecryptedJsonStringToCurrnetSaveData(PlayerDataManager::LoadFile(aSlotNumber));
    } catch (const std::exception& lError) {
        LogManager::PushString(lError.what(), eLogType::Exception);
        return {};
    }
}

} // namespace

void DataSlot::Describe(TypeBuilder<DataSlot>& aType)
{
    aType.Field("m_nSlotNumber", &DataSlot::m_nSlotNumber)
        .Field("m_NameText", &DataSlot::m_NameText)
        .Field("m_LevelText", &DataSlot::m_LevelText)
        .Field("m_LocalText", &DataSlot::m_LocalText)
        .Field("m_ExpText", &DataSlot::m_ExpText)
        .Field("m_GenderText", &DataSlot::m_GenderText)
        .Method("OnClick", &DataSlot::OnClick)
        .Method("OnSelect", &DataSlot::OnSelect);
}

// A summary kept in the preferences comes first; where there is none, the file speaks for itself.
void DataSlot::SetData()
{
    using Prefs = EncryptedPlayerPrefs;
    const SaveData lFile = PeekAtSlot(m_nSlotNumber);
    const ObjectData& lWho = lFile.mObjectData;
    const std::string lPlace =
        lFile.mLastLocalName.empty() ? GlobalStatic::WORLD_MAP_START_POINT : lFile.mLastLocalName;
    // The CurrentSlot lookups are given no number, while the file above is read by m_nSlotNumber.
    // SetDataSlot makes this slot current just before calling SetData, so that both speak of the
    // same slot.
    const int lGender = Prefs::GetIntCurrentSlot(GlobalStatic::SAVE_KEYWORD_GENDER, lWho.mGender);

    ShowText(m_NameText, Labelled("Name", Prefs::GetStringCurrentSlot(GlobalStatic::SAVE_KEYWORD_NAME, lWho.mName)));
    ShowText(m_LevelText,
             Labelled("Level", ToText(Prefs::GetIntCurrentSlot(GlobalStatic::SAVE_KEYWORD_LEVEL, lWho.mLevel))));
    ShowText(m_LocalText,
             Labelled("Local", ConstString(Prefs::GetStringGlobal(GlobalStatic::SAVE_KEYWORD_MAP_POINT, lPlace))));
    ShowText(m_ExpText, Labelled("Exp", ToText(Prefs::GetIntCurrentSlot(GlobalStatic::SAVE_KEYWORD_EXP, lWho.mExp))));
    ShowText(m_GenderText, Labelled("Gender", CommonGameEngine::GetGenderText(lGender)));
}

void DataSlot::SetNoData()
{
    ShowText(m_NameText, ConstString("NoData"));
    for (const Ref<UiText>& lLine : {m_LevelText, m_LocalText, m_ExpText, m_GenderText}) {
        ShowText(lLine, "");
    }
}

void DataSlot::OnClick()
{
    // The selection must come first, since OnReflesh takes the current slot number from it.
    OnSelect();
    m_DataLoadMenu->OnReflesh();
}

void DataSlot::OnSelect()
{
    m_DataLoadMenu->m_LastSelectedSlot = this;
}

void DataSlot::OnFrame()
{
    // The menu is null until SetDataSlot has run, hence the test before it is followed.
    SetShown(GetEntity().FindChild("Chosen"), m_DataLoadMenu && m_DataLoadMenu->m_LastSelectedSlot == this);
}

} // namespace tumble
