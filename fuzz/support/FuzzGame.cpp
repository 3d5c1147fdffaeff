/*
 * Sets up one game for the whole process and gives the fuzz targets their shared steps: running a
 * frame, checking a claim, using a loaded slot and clearing its files. PrepareGame comes first,
 * since RunFrame goes through the world it makes. State outlives an input, so targets that write
 * slot 0 end with ClearSlotFiles.
 */
#include "support/FuzzGame.h"

#include "GameTypes.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "platform/PlatformTypes.h"
#include "platform/base/Device.h"
#include "platform/base/Random.h"
#include "platform/objects/World.h"
#include "platform/online/GameServices.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryFolder.h"
#include "save/LibraryData.h"
#include "save/PlayerDataManager.h"
#include "world/events/EventUtility.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace tumble {

namespace {

// Never ended: the game's statics, which it outlives, still point into it at exit.
World* sWorld = nullptr;

void UseRecords(const LibraryList& aRecords)
{
    for (const std::shared_ptr<LibraryData>& lRecord : aRecords) {
        Expect(lRecord != nullptr, "a past life is missing");
        lRecord->GeneratePrintingText();
        lRecord->GetSpawnZone();
        lRecord->GetSpawnObjectString();
        lRecord->GetFameToTitleStringKey(true);
        lRecord->GetFameToTitleStringKey(false);
    }
}

} // namespace

void PrepareGame()
{
    // The static's initialiser runs on the first call only; later calls return at once. The folder
    // is static too, so that the data directory outlasts this lambda.
    static const bool sPrepared = [] {
        static TemporaryFolder sDataDir;
        RegisterPlatformTypes();
        Device::Get() = {.dataDir = sDataDir.GetPath(), .account = "fuzzer"};
        Device::Get().Prepare();
        Random::Seed(1);
        GameServices::SetSteady(true);
        sWorld = new World();
        RegisterGameTypes();
        CommonGameEngine::Instance().LoadDataTable();
        PlayerDataManager::Instance().LoadDefaultSettings();
        return true;
    }();
    (void)sPrepared;
}

void RunFrame()
{
    sWorld->RunFrame();
}

void Expect(bool aHolds, std::string_view aWhat)
{
    // Aborts instead of throwing, because a target's own catch blocks could take an exception for
    // a refusal.
    if (!aHolds) {
        std::fprintf(stderr, "ERROR: %.*s\n", static_cast<int>(aWhat.size()), aWhat.data());
        std::abort();
    }
}

void UseCurrentSlot()
{
    PlayerDataManager& lSlots = PlayerDataManager::Instance();
    const SaveData& lSlot = lSlots.GetCurrentSaveData();
    // Compares text with text: one trip through JsonToData and back must give the same JSON.
    const std::string lJson = PlayerDataManager::DataToJson(lSlot);
    Expect(PlayerDataManager::DataToJson(PlayerDataManager::JsonToData(lJson)) == lJson,
           "a slot read back from its own JSON differs");

    // The results are dropped; these calls are made for the faults they may raise on odd records.
    lSlot.GetInventoryRows();
    lSlots.GetDefaultEquipmentSlotNumbers(static_cast<eGENDER>(lSlots.GetGender()));
    lSlots.LoadWayPoint(lSlot.mWayPointName, 0);
    lSlots.IsWorldMapClear(eWORLD_LOCAL::LegendaryNavalBase);
    UseRecords(EventUtility::Instance().mListLibraryData);
    UseRecords(CommonObjectUtility::Instance().mRealTimeSpwanObjectData);
}

bool ClearSlotFiles(std::string_view aBytes)
{
    const std::filesystem::path lSlot = PlayerDataManager::GetPath(0);
    bool lHeld = false;
    for (const auto& lEntry : std::filesystem::directory_iterator(lSlot.parent_path())) {
        // A copy set aside may be named in any way that begins with the slot's own name.
        if (lEntry.path().filename().string().starts_with(lSlot.stem().string())) {
            // One match is enough, and later files are then not read, but each matching file is
            // still removed. With no file there the answer is false.
            lHeld = lHeld || Files::Read(lEntry.path()) == aBytes;
            std::filesystem::remove(lEntry.path());
        }
    }
    return lHeld;
}

} // namespace tumble
