// A slot file as it lies in the data folder, loaded as the game loads it: Base64, then AES, then the JSON record.
// A file that is read whole is the slot; one that cannot be decoded is set aside and the slot is free for the next
// save. A slot that was read whole and then cannot be read at all stays where it is, set aside by nobody, and holds
// the slot until it is deleted.
#include "platform/storage/Files.h"
#include "save/PlayerDataManager.h"
#include "support/FuzzGame.h"
#include "ui/UIManager.h"

#include <filesystem>

using namespace tumble;

namespace {

// Whether the game keeps its saves off a file that is there.
bool IsHeld()
{
    return Files::Exists(PlayerDataManager::GetPath(0)) && !PlayerDataManager::Instance().IsExistSaveData();
}

// The copies set aside, which are named after the slot's file.
int CountAside()
{
    const std::filesystem::path lSlot = PlayerDataManager::GetPath(0);
    int lCount = 0;
    for (const auto& lEntry : std::filesystem::directory_iterator(lSlot.parent_path())) {
        const std::string lName = lEntry.path().filename().string();
        lCount += lName.starts_with(lSlot.filename().string()) && lName != lSlot.filename().string() ? 1 : 0;
    }
    return lCount;
}

// A directory where the file should be: it is there, and reading it fails.
void LoadUnreadable()
{
    PlayerDataManager& lSlots = PlayerDataManager::Instance();
    const std::string lPath = PlayerDataManager::GetPath(0);
    std::filesystem::create_directory(lPath);
    Expect(!lSlots.LoadPlayData(), "a slot file that cannot be read was loaded");
    Expect(IsHeld(), "a slot file that cannot be read does not hold the slot");
    Expect(CountAside() == 0 && std::filesystem::is_directory(lPath), "a slot file that cannot be read was set aside");
    lSlots.SavePlayData();
    Expect(std::filesystem::is_directory(lPath), "a save was written over a slot file that cannot be read");
    // The player was told; the message goes, and the slot is freed as the player would free it.
    UIManager::Instance().Clear(false);
    std::filesystem::remove(lPath);
    lSlots.DeleteSaveFile(0);
    Expect(!IsHeld() && !lSlots.IsExistSaveData(), "a deleted slot file still holds the slot");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    PrepareGame();
    const std::string_view lBytes = AsText(aData, aSize);
    PlayerDataManager& lSlots = PlayerDataManager::Instance();
    PlayerDataManager::SaveFile(lBytes, 0);
    const bool lLoaded = lSlots.LoadPlayData();
    if (lLoaded) {
        Expect(lSlots.IsExistSaveData() && CountAside() == 0, "a slot file read whole is not the slot");
        UseCurrentSlot();
    } else {
        Expect(!IsHeld(), "a slot file that cannot be decoded holds the slot");
        Expect(!Files::Exists(PlayerDataManager::GetPath(0)) && CountAside() == 1,
               "a slot file that cannot be decoded was not set aside");
    }
    // Whatever became of the file, its bytes are kept: as the slot, or set aside.
    Expect(ClearSlotFiles(lBytes), "the slot file was lost");
    if (lLoaded) {
        LoadUnreadable();
    }
    return 0;
}
