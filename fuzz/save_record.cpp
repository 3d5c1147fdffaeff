// The JSON of a slot, as it is once decrypted: read into a record, repaired, and made the current slot.
#include "save/PlayerDataManager.h"
#include "support/FuzzGame.h"

using namespace tumble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    PrepareGame();
    try {
        PlayerDataManager::Instance().GetCurrentSaveData() = PlayerDataManager::JsonToData(AsText(aData, aSize));
    } catch (const std::runtime_error&) {
        // Text that holds no record is refused, which is how it should be.
    }
    return 0;
}
