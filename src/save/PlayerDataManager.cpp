#include "save/PlayerDataManager.h"

#include "core/CommonObjectUtility.h"
#include "core/LogManager.h"
#include "data/ConstStringsManager.h"
#include "data/items/ItemTypes.h"
#include "data/people/NameGeneratingUtility.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/content/Node.h"
#include "platform/storage/Files.h"
#include "world/events/EventUtility.h"
#include "world/rules/NewCharacter.h"
#include "world/rules/Prompts.h"

namespace tumble {

namespace {

bool HoldsCharacter(const SaveData& aSlot)
{
    return aSlot.mObjectData.mLevel > 0;
}

} // namespace

void PlayerDataManager::InGamePlayDataInit()
{
    if (LoadPlayData() && HoldsCharacter(GetCurrentSaveData())) {
        LogManager::PushString("Load OK!", eLogType::Warning);
    } else if (!m_bFileHeld.at(mCurrentSlotNumber) || !HoldsCharacter(GetCurrentSaveData())) {
        // A character made since a file could not be read is all there is to play.
        DefaultSetting();
    }
    m_EndInit = true;
}

bool PlayerDataManager::LoadPlayData()
{
    // The file would take back what the player has done since it was written. The owners get their lists again.
    if (m_bAheadOfFile.at(mCurrentSlotNumber)) {
        LoadEventData();
        LoadLibraryData();
        LoadSpwanData();
        LoadSettings();
        return true;
    }
    const bool lWasHeld = m_bFileHeld.at(mCurrentSlotNumber);
    if (!Files::Exists(GetPath(mCurrentSlotNumber)) || !TryLoadFromFile()) {
        // What was set at the title before the first game must not give way to the defaults.
        LoadSettings();
        if (m_bFileHeld.at(mCurrentSlotNumber) && !lWasHeld) {
            TellPlayer(ConstString("SaveFile_CannotRead"));
        }
        return false;
    }
    LoadEventData();
    LoadLibraryData();
    LoadSpwanData();
    LoadSettings();
    return true;
}

// A file that cannot be decoded may still be worth something to its owner, so the next save must not land on it.
// One that cannot be read at all, because the disk fails or it is no file or not ours to read, is not damaged and
// stays where its owner looks for it.
bool PlayerDataManager::TryLoadFromFile()
{
    const std::string lPath = GetPath(mCurrentSlotNumber);
    try {
        LoadFromFile();
        m_bFileHeld.at(mCurrentSlotNumber) = false;
        return true;
    } catch (const ContentError& lError) {
        Guarded(lPath, [&] {
            Log::Error(Format("{0} cannot be decoded ({1}); it is kept as {2}", lPath, lError.what(),
                              Files::MoveAside(lPath, "unreadable")));
        });
    } catch (const std::runtime_error& lError) {
        Log::Error(Format("{0} is left as it is, and nothing is saved over it: {1}", lPath, lError.what()));
    }
    m_bFileHeld.at(mCurrentSlotNumber) = Files::Exists(lPath);
    return false;
}

void PlayerDataManager::LoadLibraryData() const
{
    EventUtility::Instance().mListLibraryData = GetCurrentSaveData().mListLibraryData;
}

void PlayerDataManager::LoadSpwanData() const
{
    CommonObjectUtility::Instance().mRealTimeSpwanObjectData = GetCurrentSaveData().mRealTimeSpwanObjectData;
}

void PlayerDataManager::DefaultSetting()
{
    SaveData& lSlot = GetCurrentSaveData();
    lSlot.ClearItems();
    lSlot.AddItemUnit(0, static_cast<int>(eENCHANT_TYPE::NONE), 0);
    lSlot.mListPlayerHavingSkillIndex = {0};
    lSlot.mQuickSkillIndexs.clear();
    lSlot.mSelectedQuickSkillSlotIndex = -1;
    lSlot.mEquipmentItemIndexData.fill(-1);
    lSlot.mEquipmentItemSlotNumbers.fill(-1);
    SetDefaultStats();
    SetWorldMapPoint(eWORLD_LOCAL::LandOfResistance, 1);
    ResetEventData();
    lSlot.mIsNewLife = true;
}

void PlayerDataManager::SetDefaultStats()
{
    ObjectData& lStats = Stats();
    lStats.mName = NameGeneratingUtility::Instance().GenerateFullName(m_SettingData.mLanguageCode);
    lStats.mGold = 100;
    lStats.mLevel = 1;
    lStats.mExp = 0;
    lStats.mNextLevelExp = 100;
    lStats.mHealth = lStats.mEndurance = lStats.mStrength = lStats.mDexterity = lStats.mIntelligence = 10;
    FillBeginnerGauges();
    lStats.mHairStyle = lStats.mHairColor = lStats.mSkinColor = 0;
    lStats.mBreadStyle = -1;
}

void PlayerDataManager::SavePlayData()
{
    SaveTold([this] {
        GetCurrentSaveData().SetInGameSaveData(CommonObjectUtility::Instance().GetPlayerBase());
        // The opening tale saves like any talk. Leaving it early must not leave a game to continue with nobody in it.
        if (HoldsCharacter(GetCurrentSaveData())) {
            SaveTargetFile();
        }
    });
}

void PlayerDataManager::InGamePlayDataSaveWithDefaultGame(const EquipmentNumbers& aEquipments)
{
    SaveTold([&] {
        GetCurrentSaveData().SetInGameSaveDataDefault(aEquipments);
        SaveTargetFile();
    });
}

// Play goes on after a save that failed, with all of it in memory for the next save that works.
void PlayerDataManager::SaveTold(const std::function<void()>& aSave)
{
    try {
        const bool lWasAhead = IsAheadOfFile();
        aSave();
        if (lWasAhead && !IsAheadOfFile()) {
            m_SaveNotice.Worked();
        }
        LogManager::PushString("SAVE SUCCESS.", eLogType::Special);
    } catch (const std::exception& lError) {
        LogManager::PushString(lError.what());
        LogManager::PushString("ERROR SAVE FAILED.", eLogType::Exception);
        ReportError("saving the game", lError);
        m_SaveNotice.Failed(lError);
    }
}

bool PlayerDataManager::IsExistSaveData() const
{
    return Files::Exists(GetPath(mCurrentSlotNumber)) && !m_bFileHeld.at(mCurrentSlotNumber);
}

void PlayerDataManager::DeleteSaveFile(int aSlotNumber)
{
    LogManager::PushString(Format("## DeleteSaveFile({0}) : {1}", aSlotNumber, GetPath(aSlotNumber)));
    Files::Remove(GetPath(aSlotNumber));
    m_bFileHeld.at(aSlotNumber) = false;
    m_bAheadOfFile.at(aSlotNumber) = false;
}

} // namespace tumble
