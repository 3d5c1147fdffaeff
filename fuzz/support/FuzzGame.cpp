#include "support/FuzzGame.h"

#include "GameTypes.h"
#include "core/CommonGameEngine.h"
#include "platform/PlatformTypes.h"
#include "platform/base/Device.h"
#include "platform/base/Random.h"
#include "platform/objects/World.h"
#include "platform/storage/TemporaryFolder.h"
#include "save/PlayerDataManager.h"

#include <memory>

namespace tumble {

void PrepareGame()
{
    static const bool sPrepared = [] {
        static TemporaryFolder sDataDir;
        static std::unique_ptr<World> sWorld;
        RegisterPlatformTypes();
        Device::Get() = {.dataDir = sDataDir.GetPath(), .account = "fuzzer"};
        Device::Get().Prepare();
        Random::Seed(1);
        sWorld = std::make_unique<World>();
        RegisterGameTypes();
        CommonGameEngine::Instance().LoadDataTable();
        PlayerDataManager::Instance().LoadDefaultSettings();
        return true;
    }();
    (void)sPrepared;
}

} // namespace tumble
