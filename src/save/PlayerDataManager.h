#pragma once

#include "BuildSettings.h"
#include "core/SingleTon.h"
#include "platform/storage/FolderLock.h"
#include "save/SaveData.h"
#include "save/SettingData.h"
#include "world/rules/FailureNotice.h"

#include <functional>
#include <memory>

namespace tumble {

class PlayerBase;

// All progress of a player, in three slots of which one is current, and the settings. It answers for the current
// slot, copies the live game into it and writes its file, and reads the file back when a scene needs it.
// A load fills the slot in place: references into it stay good, and see the loaded values.
class PlayerDataManager : public SingleTon<PlayerDataManager> {
public:
    static constexpr int MAX_SAVE_SLOT_COUNT = 3;

    SaveData& GetCurrentSaveData() { return mSaveData.at(mCurrentSlotNumber); }
    const SaveData& GetCurrentSaveData() const { return mSaveData.at(mCurrentSlotNumber); }

    // The character. Gold stays at 0 or above; HP, MP and added stamina between 0 and their maximum.

    const std::string& GetName() const { return Stats().mName; }
    void SetName(std::string_view aName) { Stats().mName = aName; }
    int GetGender() const { return Stats().mGender; }
    void SetGender(int aGender) { Stats().mGender = aGender; }
    int GetHairStyle() const { return Stats().mHairStyle; }
    void SetHairStyle(int aHairStyle) { Stats().mHairStyle = aHairStyle; }
    int GetBreadStyle() const { return Stats().mBreadStyle; }
    void SetBreadStyle(int aBreadStyle) { Stats().mBreadStyle = aBreadStyle; }
    int GetHairColor() const { return Stats().mHairColor; }
    void SetHairColor(int aHairColor) { Stats().mHairColor = aHairColor; }
    int GetSkinColor() const { return Stats().mSkinColor; }
    void SetSkinColor(int aSkinColor) { Stats().mSkinColor = aSkinColor; }
    int GetGold() const { return Stats().mGold; }
    void SetGold(int aGold);
    int GetLevel() const { return Stats().mLevel; }
    void SetLevel(int aLevel) { Stats().mLevel = aLevel; }
    int GetExp() const { return Stats().mExp; }
    void SetExp(int aExp) { Stats().mExp = aExp; }
    int GetNextLevelExp() const { return Stats().mNextLevelExp; }
    void SetNextLevelExp(int aNextLevelExp) { Stats().mNextLevelExp = aNextLevelExp; }
    int GetHealth() const { return Stats().mHealth; }
    void SetHealth(int aHealth) { Stats().mHealth = aHealth; }
    int GetEndurance() const { return Stats().mEndurance; }
    void SetEndurance(int aEndurance) { Stats().mEndurance = aEndurance; }
    int GetStrength() const { return Stats().mStrength; }
    void SetStrength(int aStrength) { Stats().mStrength = aStrength; }
    int GetDexterity() const { return Stats().mDexterity; }
    void SetDexterity(int aDexterity) { Stats().mDexterity = aDexterity; }
    int GetIntelligence() const { return Stats().mIntelligence; }
    void SetIntelligence(int aIntelligence) { Stats().mIntelligence = aIntelligence; }
    int GetBelief() const { return Stats().mBelief; }
    void SetBelief(int aBelief) { Stats().mBelief = aBelief; }
    int GetMaxHP() const { return Stats().mMaxHp; }
    void SetMaxHP(int aMaxHp) { Stats().mMaxHp = aMaxHp; }
    int GetHP() const { return Stats().mHp; }
    void SetHP(int aHp);
    int GetMaxMP() const { return Stats().mMaxMp; }
    void SetMaxMP(int aMaxMp) { Stats().mMaxMp = aMaxMp; }
    int GetMP() const { return Stats().mMp; }
    void SetMP(int aMp);
    float GetMaxStamina() const { return Stats().mMaxStamina; }
    void SetMaxStamina(float aMaxStamina) { Stats().mMaxStamina = aMaxStamina; }
    float GetStamina() const { return Stats().mStamina; }
    void SetStamina(float aStamina) { Stats().mStamina = aStamina; }
    float GetStaminaRefreshInterval() const { return Stats().mStaminaRefreshInterval; }
    void SetStaminaRefreshInterval(float aStaminaRefreshInterval)
    {
        Stats().mStaminaRefreshInterval = aStaminaRefreshInterval;
    }
    int GetStatUpValue() const { return Stats().mRemainStatValue; }
    void SetStatUpValue(int aRemainStatValue) { Stats().mRemainStatValue = aRemainStatValue; }
    int GetInventoryLine() const { return Stats().mInventoryLine; }
    void SetInventoryLine(int aInventoryLine) { Stats().mInventoryLine = aInventoryLine; }
    void SetAddGold(int aGold);
    void SetAddExp(int aExp);
    void SetAddMP(int aMp);
    void SetAddStamina(float aStamina);

    // The player whose state the saves take: the one in play, once it has taken in the current slot, and while that
    // slot is current. A player that has not yet read the slot, or read another, has nothing of this one to give.
    Ref<PlayerBase> GetPlayerOfSlot() const;
    // The player has taken in the current slot: its name, attributes, bag, equipment and skills.
    void TakenInBy(Ref<PlayerBase> aPlayer);

    // Takes the player's gold, when there is a player of the slot, and saves.
    void SaveGold();
    void GoldDataToInPlayerObject() const;

    // Belongings. Callers edit the lists in place.

    std::vector<int>& GetListPlayerHavingItemIndex() { return GetCurrentSaveData().mListPlayerHavingItemIndex; }
    std::vector<int>& GetListPlayerHavingItemEnchantType()
    {
        return GetCurrentSaveData().mListPlayerHavingItemEnchantType;
    }
    std::vector<int>& GetListPlayerHavingItemEnchantLevel()
    {
        return GetCurrentSaveData().mListPlayerHavingItemEnchantLevel;
    }
    std::vector<int>& GetListPlayerHavingSkillIndex() { return GetCurrentSaveData().mListPlayerHavingSkillIndex; }
    std::vector<int>& GetQuickSkillIndexs() { return GetCurrentSaveData().mQuickSkillIndexs; }
    int GetSelectedQuickSkillSlotIndex() const { return GetCurrentSaveData().mSelectedQuickSkillSlotIndex; }

    EquipmentNumbers& GetEquipmentItemIndexs() { return GetCurrentSaveData().mEquipmentItemIndexData; }
    void SetEquipmentItemIndexs(const EquipmentNumbers& aIndexes) { GetEquipmentItemIndexs() = aIndexes; }
    EquipmentNumbers& GetEquipmentSlotNumbers() { return GetCurrentSaveData().mEquipmentItemSlotNumbers; }
    void SetEquipmentSlotNumbers(const EquipmentNumbers& aRows) { GetEquipmentSlotNumbers() = aRows; }
    // Points the armour slots at the inventory rows of the gender's everyday clothes, where they are carried.
    EquipmentNumbers& GetDefaultEquipmentSlotNumbers(eGENDER aGender);
    // Brings the worn item indexes up to date from the player.
    void DoRefreshIndexes();

    // Places

    void SetWorldMapPoint(eWORLD_LOCAL aWorldMap, int aClear);
    bool IsWorldMapClear(eWORLD_LOCAL aWorldMap) const;
    void SaveLastWayPoint(std::string_view aWayPointName) { GetCurrentSaveData().mWayPointName = aWayPointName; }
    const std::string& LoadLastWayPoint() const { return GetCurrentSaveData().mWayPointName; }
    void SaveMapPoint();
    // Reads the slot's file first.
    void LoadMapPoint();
    void SaveWayPoint(std::string_view aName, int aIndex);
    eCAMP_STATE LoadWayPoint(std::string_view aName, int aIndex) const;
    // The way-point key of the camp of that scene that was lit or used last, or empty when none is lit.
    std::string FindLastCamp(std::string_view aName) const;

    // Talk progress

    void InitEventData();
    void LoadEventData();
    void EventDataSave();
    void EventTargetDataSave(std::string_view aTargetFileName, int aTargetIndex, int aTargetTalkIndex);
    void ResetEventData();

    // The slot's life

    void InGamePlayDataInit();
    // False without a file. A file that cannot be decoded is moved aside, and then there is none. One that is there
    // but cannot be read, or cannot be moved, stays where it is and is held: the player is told, and nothing is
    // written over it while it stands. Over a held file the game in play stays in play; the next start reads it.
    // After a save that failed, the slot in memory holds more than the file: it stays as it is, and the answer is true.
    bool LoadPlayData();
    void DefaultSetting();
    // A failure leaves the file as it was, and the slot in memory ahead of it until a save works. The player is told
    // when saving begins to fail and when it works again. Over a file that could not be read, nothing is written.
    void SavePlayData();
    // For a new character, whose worn items are the first rows of its inventory; saved as SavePlayData saves.
    void InGamePlayDataSaveWithDefaultGame(const EquipmentNumbers& aEquipments);
    // Whether there is a file to go on from: not one that could not be read.
    bool IsExistSaveData() const;
    // Whether the slot's file may be written: not while a file that could not be read is held in its place.
    bool MayWriteSlot(int aSlotNumber) const { return !m_bFileHeld.at(aSlotNumber); }
    // Once nothing stands in the place of a held file, the hold is over.
    void EndHoldIfGone(int aSlotNumber);
    void DeleteSaveFile(int aSlotNumber);
    // Whether the slot in memory holds what its file lacks, since a save failed.
    bool IsAheadOfFile() const { return m_bAheadOfFile.at(mCurrentSlotNumber); }
    // The same, for any of the slots.
    bool IsAnySlotAheadOfFile() const;
    // Whether a slot that is ahead of its file has a file at all: a game that was never saved has none.
    bool WasAnySlotAheadSaved() const;
    // The slot that the library, the reborn and the last place were last loaded from.
    int GetSlotOfRecords() const { return m_nSlotOfRecords; }
    // Whether there is a game to go on with: in the file, or in memory ahead of it.
    bool HasGameToContinue() const { return IsExistSaveData() || IsAheadOfFile(); }
    // At quit, each slot that is ahead of its file is saved once more, without a word. Answers the key of the text that
    // says why that failed, or nothing when the files hold the game.
    std::string_view SaveBeforeQuit();
    // For the settings, kept on the same disk: the player is told once that it is full, by the word of the save.
    void TellDiskFull() { m_SaveNotice.TellFull(); }
    // Whether the last save failed, and the player has been told or is to be.
    bool IsSaveFailing() const { return m_SaveNotice.IsFailing(); }

    // Takes the data folder for this copy, for as long as it runs, unless it has it already, and clears the drafts
    // that saves of an earlier copy left there. Answers who has it: nothing is saved into a folder that another copy
    // has, and while nobody can have it, two copies could save over each other.
    FolderLock::eHOLD TakeDataFolder();
    // When nobody can have the data folder: whether its lock file could be opened, and its disk would not lock it.
    bool IsDataFolderLockOpened() const { return m_DataFolderLock && m_DataFolderLock->IsFileOpened(); }
    // The same, for the player's own asking: what cannot be deleted, such as a folder in the file's place, is logged
    // and the player told. Answers whether the file is gone.
    bool TryDeleteSaveFile(int aSlotNumber);

    // The cloud copy holds the same text as the file. Text that cannot be decoded throws and changes nothing.

    std::string GetEncryptedJsonString() const;
    // Replaces the current slot and its file, or neither: a file that could not be read is not replaced.
    SaveData& SetDecryptedJsonStringToCurrnetSaveData(std::string_view aEncryptedJson);
    static SaveData GetDecryptedJsonStringToCurrnetSaveData(std::string_view aEncryptedJson);

    // The file: Base64 of the AES-encrypted JSON of a SaveData. Whatever fails throws.

    static std::string GetPath(int aSlotNumber);
    void SaveTargetFile();
    void LoadFromFile();
    static void SaveFile(std::string_view aJsonData, int aSlotNumber);
    static std::string LoadFile(int aSlotNumber);
    // Throws Files::TooLarge for a save text that would be refused when it is read.
    static void RefuseLargerThanRead(std::string_view aText);
    static std::string Encrypt(std::string_view aData);
    static std::string Decrypt(std::string_view aData);
    static std::string DataToJson(const SaveData& aSaveData);
    // Impossible values are repaired.
    static SaveData JsonToData(std::string_view aJsonData);

    // Settings

    void LoadSettings();
    void LoadDefaultSettings();
    // Sets the volumes and writes all seven preferences; while the preferences could not be read, only those that the
    // player changed since they were last read.
    void ApplySettings();
    // The picture scales to whatever window it has.
    void ScreenReolutionSettings() {}

    int mCurrentSlotNumber = 0;
    SettingData m_SettingData;
    // The settings as LoadSettings last gave them.
    SettingData m_ReadSettingData;
    // The first field of the process has prepared the slot for play.
    bool m_EndInit = false;

private:
    static constexpr std::string_view mPrivateKey = build::kSaveKey;

    // The cipher's whole set-up: its mode and padding are fixed, so this is its key.
    static std::string_view CreateRijndaelManaged();

    ObjectData& Stats() { return GetCurrentSaveData().mObjectData; }
    const ObjectData& Stats() const { return GetCurrentSaveData().mObjectData; }
    bool TryLoadFromFile();
    void SetAside(const std::string& aPath, std::string_view aWhy);
    void Hold(const std::string& aPath, std::string_view aWhy);
    // The word stands until the player has answered it, whatever scene comes.
    static void TellAboutSlot(const std::string& aText);
    void LoadLibraryData() const;
    void LoadSpwanData() const;
    void SetDefaultStats();
    void SaveTold(const std::function<void()>& aSave);
    // Copies what is in play into the current slot, but only what came from it.
    void TakeInPlay();
    // Saves each slot that is ahead of its file: as it is in memory, or with what is in play taken in first. Throws at
    // the first that fails.
    void SaveSlotsAhead(bool aTakeInPlay);
    // Before its word is told again: tries the save again, and answers whether saving still fails.
    bool IsStillFailingToSave();
    void OnQuit() override;

    std::array<SaveData, MAX_SAVE_SLOT_COUNT> mSaveData;
    // The slots whose file was there at the last load but could not be taken in or moved aside. A look at the folder
    // before a write ends the hold of one that has gone.
    std::array<bool, MAX_SAVE_SLOT_COUNT> m_bFileHeld{};
    std::array<bool, MAX_SAVE_SLOT_COUNT> m_bAheadOfFile{};
    int m_nSlotOfRecords = 0;
    Ref<PlayerBase> m_SlotReader;
    int m_nSlotOfReader = -1;
    // The slot files written so far.
    int m_nWrites = 0;
    FailureNotice m_SaveNotice{{.full = "SaveFailed_DiskFull",
                                .notAllowed = "SaveFailed_NotAllowed",
                                .failed = "SaveFailed_Other",
                                .worksAgain = "SaveWorksAgain",
                                .tooLarge = "SaveFailed_TooLarge",
                                .otherCopy = "SaveFailed_OtherCopy"},
                               [] { return Instance().IsStillFailingToSave(); }};
    std::unique_ptr<FolderLock> m_DataFolderLock;
};

} // namespace tumble
