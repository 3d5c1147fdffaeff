// What the local services file answers, as another program may have written it: board rows with cells of any kind,
// accounts, and the text of the cloud copy. The ranking screen shows a page of the rows, and the cloud copy is read
// as the cloud screen reads it, with or without replacing the slot.
#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "platform/base/Device.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "save/PlayerDataManager.h"
#include "services/GPGSIds.h"
#include "services/GPGSUtility.h"
#include "services/WorldRanking.h"
#include "support/FuzzGame.h"
#include "ui/UiObjectUtility.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>

using namespace tumble;

namespace {

constexpr std::array kBoards{
    GPGSIds::leaderboard_passing_time,
    GPGSIds::leaderboard_fame,
    GPGSIds::leaderboard_morality,
    GPGSIds::leaderboard_immorality,
    GPGSIds::leaderboard_number_of_items_you_have,
    GPGSIds::leaderboard_the_number_that_arrived_at_the_king,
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
        const char* lBoard = aInput.PickValueInArray(kBoards);
        Insert(lFile, "INSERT INTO scores VALUES (?, ?, ?, ?)",
               {lBoard, AnyCell(aInput), AnyCell(aInput), AnyCell(aInput)});
    }
    // The cloud copy: text, or JSON encrypted as the game would have.
    const bool lEncrypt = aInput.ConsumeBool();
    std::string lBytes = aInput.ConsumeRemainingBytesAsString();
    Insert(lFile, "INSERT INTO saved_games VALUES ('fuzzer', 'SaveFile', '', ?)",
           {lEncrypt ? PlayerDataManager::Encrypt(lBytes) : std::move(lBytes)});
}

Ref<WorldRanking> Ranking()
{
    static Ref<WorldRanking> sScreen = [] {
        Device::Get().servicesFile = Files::InDataDir("Services.sqlite");
        GPGSUtility::Instance().Initialized();
        GPGSUtility::Instance().DoLogin();
        for (int i = 0; i < 3; ++i) {
            RunFrame();
        }
        Expect(GPGSUtility::Instance().DoLogin(), "the fuzzer cannot sign in");
        const Ref<WorldRanking> lScreen =
            UiObjectUtility::Instance().OpenUI<WorldRanking>(GlobalStatic::UI_WORLD_RANKING, true);
        RunFrame();
        return lScreen;
    }();
    return sScreen;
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
    const Ref<WorldRanking> lRanking = Ranking();
    Expect(lRanking != nullptr, "the ranking screen does not open");
    FuzzedDataProvider lInput(aData, aSize);
    lRanking->mCurrentRankingType = static_cast<eRANKING_TYPE>(lInput.ConsumeIntegralInRange(0, 5));
    const bool lReplaceSlot = lInput.ConsumeBool();
    WriteFile(lInput);

    lRanking->OnReflesh();
    RunFrames();

    // A copy that cannot be read changes nothing: not the last record read, nor the slot and its file.
    GPGSUtility& lServices = GPGSUtility::Instance();
    lServices.mSaveData.mLastSaveDateTime = "before";
    bool lFailed = false;
    lServices.OpenCloudData(false, lReplaceSlot, {}, [&](const CallbackParams&) { lFailed = true; });
    RunFrames();
    if (lFailed) {
        Expect(lServices.mSaveData.mLastSaveDateTime == "before", "a failed download changed the cloud record");
        Expect(!PlayerDataManager::Instance().IsExistSaveData(), "a failed download wrote the slot");
    } else if (lReplaceSlot) {
        UseCurrentSlot();
    }
    ClearSlotFiles();
    return 0;
}
