// The JSON of a slot, as it is once decrypted, written as the game writes it and loaded as the game loads it: read
// into a record, repaired, and handed to the parts of the game that keep its lists.
#include "save/PlayerDataManager.h"
#include "support/FuzzGame.h"

using namespace tumble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    PrepareGame();
    PlayerDataManager::SaveFile(PlayerDataManager::Encrypt(AsText(aData, aSize)), 0);
    if (PlayerDataManager::Instance().LoadPlayData()) {
        UseCurrentSlot();
    }
    ClearSlotFiles();
    return 0;
}
