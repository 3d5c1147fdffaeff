// Makes a slot that no play makes: a new character whose slot holds one list, or a key that the game does not read,
// with a great many items; or whose every text, in the character and in one record of each list, is very long. It is
// written with the game's own key, as the slot file of a data folder or as the cloud copy of an account in a services
// file, for measuring how the game takes it.

#include "platform/base/Device.h"
#include "platform/base/Program.h"
#include "platform/online/ServicesFile.h"
#include "platform/storage/Files.h"
#include "save/PlayerDataManager.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace tumble {
void RegisterSaveTypes();
}

namespace {

using namespace tumble;

// What a new game holds once its character is made.
SaveData NewSlot()
{
    SaveData lSlot;
    ObjectData& lStats = lSlot.mObjectData;
    lStats.mName = "Kim Dolsoe";
    lStats.mLevel = 1;
    lStats.mGold = 100;
    lStats.mNextLevelExp = 100;
    lStats.mHealth = lStats.mEndurance = lStats.mStrength = lStats.mDexterity = lStats.mIntelligence = 10;
    lStats.mMaxHp = lStats.mHp = lStats.mMaxMp = lStats.mMp = 100;
    lStats.mMaxStamina = lStats.mStamina = 100;
    lSlot.mWorldMapClearData = {1, 0};
    lSlot.AddItemUnit(0, 3, 0);
    lSlot.mListPlayerHavingSkillIndex = {0};
    lSlot.mEquipmentItemIndexData.fill(-1);
    lSlot.mEquipmentItemSlotNumbers.fill(-1);
    lSlot.mWayPointName = "NotSetLastWayPoint";
    return lSlot;
}

std::string NewCharacter()
{
    return PlayerDataManager::DataToJson(NewSlot());
}

// A new character whose every text is aLetters copies of aLetter, with one record of each list that holds texts.
std::string WithTexts(const std::string& aLetter, long aLetters)
{
    std::string lText;
    lText.reserve(std::size_t(aLetters) * aLetter.size());
    for (long i = 0; i < aLetters; ++i) {
        lText += aLetter;
    }
    SaveData lSlot = NewSlot();
    for (LibraryList* lRecords : {&lSlot.mListLibraryData, &lSlot.mRealTimeSpwanObjectData}) {
        auto lRecord = std::make_shared<LibraryData>();
        lRecord->mName = lRecord->mContents = lText;
        lRecords->push_back(lRecord);
    }
    lSlot.mEventProgressData.push_back({.mFileName = lText, .mLocationKey = lText});
    lSlot.mWayPointData.push_back({.mFileName = lText});
    for (std::string* lField : {&lSlot.mObjectData.mName, &lSlot.mObjectData.mNameKey, &lSlot.mWayPointName,
                                &lSlot.mLastLocalName, &lSlot.mLastSaveDateTime}) {
        *lField = lText;
    }
    return PlayerDataManager::DataToJson(lSlot);
}

// The JSON with aCount copies of aItem in the list under aKey, which is added when the record has no such key.
std::string WithList(std::string aJson, const std::string& aKey, const std::string& aItem, long aCount)
{
    std::string lList = "[";
    lList.reserve(std::size_t(aCount) * (aItem.size() + 1) + 2);
    for (long i = 0; i < aCount; ++i) {
        lList.append(i == 0 ? "" : ",").append(aItem);
    }
    lList += "]";
    const std::string lKey = "\"" + aKey + "\":";
    const std::size_t lAt = aJson.find(lKey);
    if (lAt == std::string::npos) {
        aJson.insert(aJson.size() - 1, "," + lKey + lList);
        return aJson;
    }
    const std::size_t lValue = lAt + lKey.size();
    const std::size_t lEnd = aJson.find(']', lValue);
    return aJson.replace(lValue, lEnd + 1 - lValue, lList);
}

} // namespace

int main(int aArgc, char** aArgv)
{
    std::string lDataDir;
    std::string lServices;
    std::string lAccount = "player";
    std::string lKey;
    std::string lItem = "0";
    std::string lLetter;
    long lCount = 1000000;
    CLI::App lCommand("Writes a slot of a new character with a great many items in one list");
    lCommand.add_option("--data-dir", lDataDir, "The data folder whose slot file it writes");
    lCommand.add_option("--services", lServices, "The services file whose cloud copy it writes instead");
    lCommand.add_option("--account", lAccount, "The account of that cloud copy");
    lCommand.add_option("--list", lKey, "The key of the list, or one that the game does not read");
    lCommand.add_option("--item", lItem, "Each item, as JSON (default 0)");
    lCommand.add_option("--texts", lLetter, "Instead of a list: makes every text of the slot this letter, repeated");
    lCommand.add_option("--count", lCount, "How many items or letters (default a million)");
    CLI11_PARSE(lCommand, aArgc, aArgv);
    if (lDataDir.empty() == lServices.empty()) {
        std::cerr << "Name either --data-dir or --services.\n";
        return EXIT_FAILURE;
    }
    if (lKey.empty() == lLetter.empty()) {
        std::cerr << "Name either --list or --texts.\n";
        return EXIT_FAILURE;
    }
    return RunProgram("slots", [&] {
        RegisterSaveTypes();
        const std::string lText = PlayerDataManager::Encrypt(
            lLetter.empty() ? WithList(NewCharacter(), lKey, lItem, lCount) : WithTexts(lLetter, lCount));
        if (lServices.empty()) {
            Device::Get().dataDir = lDataDir;
            Files::Write(PlayerDataManager::GetPath(0), lText);
        } else {
            ServicesFile(lServices).WriteSavedGame(lAccount, {"SaveFile", "made by slots"}, lText);
        }
        std::cout << lText.size() << " bytes\n";
        return EXIT_SUCCESS;
    });
}
