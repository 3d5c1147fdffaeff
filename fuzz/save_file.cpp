// A slot file as it lies in the data folder, loaded as the game loads it: Base64, then AES, then the JSON record.
#include "save/PlayerDataManager.h"
#include "support/FuzzGame.h"

using namespace tumble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    PrepareGame();
    const std::string_view lBytes = AsText(aData, aSize);
    PlayerDataManager::SaveFile(lBytes, 0);
    if (PlayerDataManager::Instance().LoadPlayData()) {
        UseCurrentSlot();
    }
    // Whatever became of the file, its bytes are kept: as the slot, or set aside.
    Expect(ClearSlotFiles(lBytes), "the slot file was lost");
    return 0;
}
