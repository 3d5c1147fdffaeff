// What the local services file answers, as another program may have written it: board rows with cells of any kind,
// accounts, and the text of the cloud copy. The ranking screen shows a page of the rows, and the cloud copy is read
// as the cloud screen reads it, with or without replacing the slot. The frames either wait for the answers, as in a
// script, or run on while they come, as on a player's device.
#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "platform/base/Device.h"
#include "platform/online/GameServices.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "save/PlayerDataManager.h"
#include "services/DataSyncMenu.h"
#include "services/GPGSIds.h"
#include "services/GPGSUtility.h"
#include "services/WorldRanking.h"
#include "support/FuzzGame.h"
#include "ui/UiObjectUtility.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <chrono>
#include <thread>

using namespace tumble;

namespace {

// A page of each kind of board: of durations, of the greatest first and of the lowest first.
struct Page {
    eRANKING_TYPE type;
    const char* board;
};
constexpr std::array kPages{
    Page{eRANKING_TYPE::PASSING_TIME, GPGSIds::leaderboard_passing_time},
    Page{eRANKING_TYPE::FAME, GPGSIds::leaderboard_fame},
    Page{eRANKING_TYPE::IMMORALITY, GPGSIds::leaderboard_immorality},
};
constexpr std::array kAccounts{"fuzzer", "ann", "bob", ""};

Database::Value AnyCell(FuzzedDataProvider& aInput)
{
    switch (aInput.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return {};
    case 1:
        return aInput.ConsumeIntegral<std::int64_t>();
    case 2:
        return aInput.ConsumeFloatingPoint<double>();
    case 3:
        return std::string(aInput.PickValueInArray(kAccounts));
    default:
        return aInput.ConsumeRandomLengthString(40);
    }
}

// Rows that a constraint refuses are left out, as they would be from any file.
void Insert(Database& aFile, const char* aStatement, std::initializer_list<Database::Value> aRow)
{
    try {
        aFile.Run(aStatement, aRow);
    } catch (const DatabaseError&) {
    }
}

void WriteFile(FuzzedDataProvider& aInput)
{
    Database lFile(Device::Get().servicesFile);
    lFile.Run("BEGIN");
    for (const char* lTable : {"accounts", "scores", "saved_games"}) {
        lFile.Run((std::string("DELETE FROM ") + lTable).c_str());
    }
    Insert(lFile, "INSERT INTO accounts VALUES (?, 1)", {"fuzzer"});
    const int lAccounts = aInput.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < lAccounts; ++i) {
        Insert(lFile, "INSERT INTO accounts VALUES (?, ?)", {AnyCell(aInput), AnyCell(aInput)});
    }
    const int lScores = aInput.ConsumeIntegralInRange(0, 30);
    for (int i = 0; i < lScores; ++i) {
        const char* lBoard = aInput.PickValueInArray(kPages).board;
        Insert(lFile, "INSERT INTO scores VALUES (?, ?, ?, ?)",
               {lBoard, AnyCell(aInput), AnyCell(aInput), AnyCell(aInput)});
    }
    // The cloud copy: text, or JSON encrypted as the game would have.
    const bool lEncrypt = aInput.ConsumeBool();
    std::string lBytes = aInput.ConsumeRemainingBytesAsString();
    Insert(lFile, "INSERT INTO saved_games VALUES ('fuzzer', 'SaveFile', '', ?)",
           {lEncrypt ? PlayerDataManager::Encrypt(lBytes) : std::move(lBytes)});
    lFile.Run("COMMIT");
}

struct Screens {
    Ref<WorldRanking> ranking;
    Ref<DataSyncMenu> cloud;
};

const Screens& OpenScreens()
{
    static const Screens sScreens = [] {
        Device::Get().servicesFile = Files::InDataDir("Services.sqlite");
        GPGSUtility::Instance().Initialized();
        GPGSUtility::Instance().DoLogin();
        for (int i = 0; i < 3; ++i) {
            RunFrame();
        }
        Expect(GPGSUtility::Instance().DoLogin(), "the fuzzer cannot sign in");
        UiObjectUtility& lLauncher = UiObjectUtility::Instance();
        const Screens lOpened{lLauncher.OpenUI<WorldRanking>(GlobalStatic::UI_WORLD_RANKING, true),
                              lLauncher.OpenUI<DataSyncMenu>(GlobalStatic::UI_DATA_SYNC_POPUP, false)};
        RunFrame();
        Expect(lOpened.ranking && lOpened.cloud, "the ranking and cloud screens do not open");
        return lOpened;
    }();
    return sScreens;
}

void RunFrames()
{
    for (int i = 0; i < 4; ++i) {
        RunFrame();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    PrepareGame();
    const Screens& lScreens = OpenScreens();
    FuzzedDataProvider lInput(aData, aSize);
    lScreens.ranking->mCurrentRankingType = lInput.PickValueInArray(kPages).type;
    const bool lReplaceSlot = lInput.ConsumeBool();
    const bool lLive = lInput.ConsumeBool();
    const int lLiveFrames = lInput.ConsumeIntegralInRange(0, 8);
    WriteFile(lInput);

    // Both ask at once, so that their answers cross. Each asks twice.
    GameServices::SetSteady(!lLive);
    lScreens.ranking->OnReflesh();
    // A copy that cannot be read changes nothing: not the last record read, nor the slot and its file.
    GPGSUtility& lServices = GPGSUtility::Instance();
    lServices.mSaveData.mLastSaveDateTime = "before";
    bool lFailed = false;
    lServices.OpenCloudData(false, lReplaceSlot, {}, [&](const CallbackParams&) { lFailed = true; });
    // Live, the answers come among frames, and the page is turned again under them. Then the frames wait for what is
    // still to come, so that nothing answers into the next input.
    for (int i = 0; lLive && i < lLiveFrames; ++i) {
        // A frame takes its time on a device, and the services' thread works meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrame();
        if (i == lLiveFrames / 2) {
            lScreens.ranking->OnReflesh();
        }
    }
    GameServices::SetSteady(true);
    RunFrames();
    lScreens.cloud->OnReflesh();
    if (lFailed) {
        Expect(lServices.mSaveData.mLastSaveDateTime == "before", "a failed download changed the cloud record");
        Expect(!PlayerDataManager::Instance().IsExistSaveData(), "a failed download wrote the slot");
    } else if (lReplaceSlot) {
        UseCurrentSlot();
    }
    ClearSlotFiles();
    return 0;
}
