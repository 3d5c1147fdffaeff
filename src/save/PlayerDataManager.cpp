#include "save/PlayerDataManager.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "core/LogManager.h"
#include "data/ConstStringsManager.h"
#include "data/items/ItemTypes.h"
#include "data/people/NameGeneratingUtility.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/content/Node.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventUtility.h"
#include "world/rules/NewCharacter.h"
#include "world/rules/Prompts.h"
#include "world/rules/StandingNotices.h"

#include <filesystem>

namespace tumble {

namespace {

bool HoldsCharacter(const SaveData& aSlot)
{
    return aSlot.mObjectData.mLevel > 0;
}

// The player is shown where the file is in the data folder, not where the data folder is.
std::string FileName(const std::string& aPath)
{
    return std::filesystem::path(aPath).filename().string();
}

} // namespace

void PlayerDataManager::InGamePlayDataInit()
{
    if (LoadPlayData()) {
        LogManager::PushString("Load OK!", eLogType::Warning);
    } else if (!HoldsCharacter(GetCurrentSaveData())) {
        DefaultSetting();
    }
    // Otherwise the character in play, made in the tale or read before the file went, is all there is to play.
    m_EndInit = true;
}

bool PlayerDataManager::LoadPlayData()
{
    // First, so that the player is told in the language of the settings. Without a file, what was set at the title
    // before the first game must not give way to the defaults.
    LoadSettings();
    // After a save that failed, the file would take back what the player has done since it was written: the slot in
    // memory stays, and its owners get their lists again.
    if (!m_bAheadOfFile.at(mCurrentSlotNumber) && !TryLoadFromFile()) {
        return false;
    }
    LoadEventData();
    LoadLibraryData();
    LoadSpwanData();
    m_nSlotOfRecords = mCurrentSlotNumber;
    return true;
}

// A file that cannot be decoded may still be worth something to its owner, so the next save must not land on it.
// One that cannot be read at all, because the disk fails or it is no file or not ours to read, is not damaged and
// stays where its owner looks for it, held until it goes.
bool PlayerDataManager::TryLoadFromFile()
{
    const std::string lPath = GetPath(mCurrentSlotNumber);
    bool& lHeld = m_bFileHeld.at(mCurrentSlotNumber);
    if (!Files::Exists(lPath)) {
        lHeld = false;
        return false;
    }
    // The game in play over a held file is not swapped for that file under the player's feet: the next start reads it.
    if (lHeld && HoldsCharacter(GetCurrentSaveData())) {
        return false;
    }
    try {
        LoadFromFile();
        lHeld = false;
        return true;
    } catch (const ContentError& lError) {
        SetAside(lPath, lError.what());
    } catch (const std::runtime_error& lError) {
        Hold(lPath, lError.what());
    }
    return false;
}

void PlayerDataManager::SetAside(const std::string& aPath, std::string_view aWhy)
{
    std::string lAside;
    try {
        lAside = Files::MoveAside(aPath, "unreadable");
    } catch (const std::runtime_error& lError) {
        return Hold(aPath, Format("it cannot be decoded ({0}), nor moved aside: {1}", aWhy, lError.what()));
    }
    Log::Error(Format("{0} cannot be decoded ({1}); it is kept as {2}", aPath, aWhy, lAside));
    const bool lInPlay = HoldsCharacter(GetCurrentSaveData());
    TellAboutSlot(Format(ConstString(lInPlay ? "SaveFile_SetAsideInPlay" : "SaveFile_SetAside"), FileName(lAside)));
}

void PlayerDataManager::Hold(const std::string& aPath, std::string_view aWhy)
{
    Log::Error(Format("{0} is left as it is, and nothing is saved over it: {1}", aPath, aWhy));
    if (!std::exchange(m_bFileHeld.at(mCurrentSlotNumber), true)) {
        TellAboutSlot(Format(ConstString("SaveFile_CannotRead"), FileName(aPath)));
    }
}

void PlayerDataManager::TellAboutSlot(const std::string& aText)
{
    StandingNotices::Instance().Tell(aText, GameTime::Frozen);
}

void PlayerDataManager::EndHoldIfGone(int aSlotNumber)
{
    bool& lHeld = m_bFileHeld.at(aSlotNumber);
    lHeld = lHeld && Files::Exists(GetPath(aSlotNumber));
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

Ref<PlayerBase> PlayerDataManager::GetPlayerOfSlot() const
{
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    return lPlayer && lPlayer == m_SlotReader && m_nSlotOfReader == mCurrentSlotNumber ? lPlayer : nullptr;
}

void PlayerDataManager::TakenInBy(Ref<PlayerBase> aPlayer)
{
    m_SlotReader = aPlayer;
    m_nSlotOfReader = mCurrentSlotNumber;
}

// The library and the reborn in hand are those of the slot they were last read from; another slot keeps its own.
void PlayerDataManager::TakeInPlay()
{
    SaveData& lSlot = GetCurrentSaveData();
    if (m_nSlotOfRecords == mCurrentSlotNumber) {
        lSlot.SetInGameSaveData(GetPlayerOfSlot());
        return;
    }
    LibraryList lLibrary = std::move(lSlot.mListLibraryData);
    LibraryList lReborn = std::move(lSlot.mRealTimeSpwanObjectData);
    lSlot.SetInGameSaveData(GetPlayerOfSlot());
    lSlot.mListLibraryData = std::move(lLibrary);
    lSlot.mRealTimeSpwanObjectData = std::move(lReborn);
}

void PlayerDataManager::SavePlayData()
{
    SaveTold([this] {
        TakeInPlay();
        // The opening tale saves like any talk. Leaving it early must not leave a game to continue with nobody in it.
        if (HoldsCharacter(GetCurrentSaveData())) {
            SaveTargetFile();
        }
    });
}

void PlayerDataManager::InGamePlayDataSaveWithDefaultGame(const EquipmentNumbers& aEquipments)
{
    // A new character begins with the records of its own slot in hand, not those of a slot played before.
    if (m_nSlotOfRecords != mCurrentSlotNumber) {
        LoadLibraryData();
        LoadSpwanData();
        m_nSlotOfRecords = mCurrentSlotNumber;
    }
    SaveTold([&] {
        GetCurrentSaveData().SetInGameSaveDataDefault(aEquipments);
        SaveTargetFile();
    });
}

// Play goes on after a save that failed, with all of it in memory for the next save that works. The settings, which
// wait on the same disk, come along then.
void PlayerDataManager::SaveTold(const std::function<void()>& aSave)
{
    try {
        const int lWrites = m_nWrites;
        aSave();
        if (m_nWrites != lWrites && m_SaveNotice.IsFailing()) {
            // The other slots that waited on the same disk come along, and it works again once they are all saved.
            SaveSlotsAhead(false);
            m_SaveNotice.Worked();
            Preferences::Refresh();
        }
        LogManager::PushString("SAVE SUCCESS.", eLogType::Special);
    } catch (const std::exception& lError) {
        LogManager::PushString(lError.what());
        LogManager::PushString("ERROR SAVE FAILED.", eLogType::Exception);
        ReportError("saving the game", lError);
        m_SaveNotice.Failed(lError);
    }
}

// The word may have been told for the settings alone, which found the disk full before any save did.
bool PlayerDataManager::IsStillFailingToSave()
{
    if (IsAnySlotAheadOfFile()) {
        SaveTold([this] { SaveSlotsAhead(false); });
    } else if (Preferences::GetTrouble()) {
        Preferences::Refresh();
    }
    if (!IsAnySlotAheadOfFile() && !Preferences::GetTrouble()) {
        m_SaveNotice.Worked();
    }
    return m_SaveNotice.IsFailing();
}

std::string_view PlayerDataManager::SaveBeforeQuit()
{
    static const FailureNotice kReasons{{.full = "Quit_DiskFull",
                                         .notAllowed = "Quit_NotAllowed",
                                         .failed = "Quit_Failed",
                                         .worksAgain = {},
                                         .tooLarge = "Quit_TooLarge",
                                         .otherCopy = "Quit_OtherCopy"}};
    if (!IsAnySlotAheadOfFile()) {
        return {};
    }
    try {
        SaveSlotsAhead(true);
        LogManager::PushString("SAVE SUCCESS.", eLogType::Special);
        return {};
    } catch (const std::exception& lError) {
        ReportError("saving the game before quitting", lError);
        return kReasons.GetReasonKey(lError);
    }
}

bool PlayerDataManager::IsAnySlotAheadOfFile() const
{
    return std::ranges::find(m_bAheadOfFile, true) != m_bAheadOfFile.end();
}

bool PlayerDataManager::WasAnySlotAheadSaved() const
{
    for (int lSlot = 0; lSlot < MAX_SAVE_SLOT_COUNT; ++lSlot) {
        if (m_bAheadOfFile.at(lSlot) && Files::Exists(GetPath(lSlot))) {
            return true;
        }
    }
    return false;
}

// Each slot is made current while it is written, and what is in play goes only into the slot it came from.
void PlayerDataManager::SaveSlotsAhead(bool aTakeInPlay)
{
    const int lCurrent = mCurrentSlotNumber;
    try {
        for (int lSlot = 0; lSlot < MAX_SAVE_SLOT_COUNT; ++lSlot) {
            mCurrentSlotNumber = lSlot;
            if (m_bAheadOfFile.at(lSlot) && HoldsCharacter(GetCurrentSaveData())) {
                if (aTakeInPlay) {
                    TakeInPlay();
                }
                SaveTargetFile();
            }
        }
    } catch (...) {
        mCurrentSlotNumber = lCurrent;
        throw;
    }
    mCurrentSlotNumber = lCurrent;
}

// Whatever ends the game, a signal or the end of a script as well as the player, it is saved once more first.
void PlayerDataManager::OnQuit()
{
    SaveBeforeQuit();
    m_DataFolderLock.reset();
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

bool PlayerDataManager::TryDeleteSaveFile(int aSlotNumber)
{
    if (Guarded("deleting a save", [&] { DeleteSaveFile(aSlotNumber); })) {
        return true;
    }
    TellPlayer(Format(ConstString("SaveFile_CannotErase"), FileName(GetPath(aSlotNumber))), GameTime::Running);
    return false;
}

} // namespace tumble
