/*
 * Turns a finished run into a record of the library, and lets records be deleted for gold or a
 * recorded character be brought back for a price. The records are kept in mListLibraryData, which
 * the journal adds to and the other events take from. Those events change the list first and
 * settle the gold after it, so that the save made with the payment holds both changes.
 */
#include "world/events/EventUtility.h"

#include "actors/player/PlayerBase.h"
#include "combat/ball/BallObject.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "core/Saturating.h"
#include "data/ConstStringsManager.h"
#include "menus/library/Library.h"
#include "menus/library/LibraryRecordUI.h"
#include "platform/base/Strings.h"
#include "save/PlayerDataManager.h"
#include "services/AdmobUtility.h"
#include "services/GPGSIds.h"
#include "services/GPGSUtility.h"
#include "ui/UiObjectUtility.h"
#include "world/rules/Prompts.h"
#include "world/rules/Purse.h"

namespace tumble {

namespace {

// Pays or takes the gold for a change of the records, saves both and shows the shelf anew.
void SettleLibrary(int aGold)
{
    PayPlayer(aGold);
    if (const Ref<Library> lLibrary = UiObjectUtility::Instance().mCurrentLibrary) {
        lLibrary->OnReflesh();
    }
}

// aChange picks the field to add up, so one loop serves both moral and fame. A run without results
// gives 0.
int SumResults(const BallObject& aBall, int ResultStringData::*aChange)
{
    int lSum = 0;
    for (const ResultStringData& lResult : aBall.mListBallResults) {
        lSum = SaturatingAdd(lSum, lResult.*aChange);
    }
    return lSum;
}

void ReportScores(const LibraryData& aRecord)
{
    const std::pair<const char*, int> lScores[] = {
        {GPGSIds::leaderboard_fame, aRecord.mResultFame},
        {GPGSIds::leaderboard_immorality, aRecord.mResultMoral},
        {GPGSIds::leaderboard_morality, aRecord.mResultMoral},
        {GPGSIds::leaderboard_number_of_items_you_have,
         int(PlayerDataManager::Instance().GetListPlayerHavingItemIndex().size())},
        {GPGSIds::leaderboard_passing_time, TruncateToInt(aRecord.mPassingTime)},
        {GPGSIds::leaderboard_combo_hit, aRecord.mCombo},
        {GPGSIds::leaderboard_the_number_that_arrived_at_the_king, aRecord.mHitCountTheKing},
    };
    for (const auto& [lBoard, lScore] : lScores) {
        GPGSUtility::Instance().ReportLeaderBoard(lBoard, lScore);
    }
}

} // namespace

void EventUtility::ShowJournal()
{
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    // The run's notice may end in the very frame in which its field is left.
    if (!lPlayer || !mCurrentBallObject) {
        return;
    }
    const auto lRecord = std::make_shared<LibraryData>();
    // Numbers go on from the last record, so the rest keep theirs after a deletion: 0, 1 and 4 are
    // followed by 5. An empty list starts at 0 again.
    lRecord->mIndex = mListLibraryData.empty() ? 0 : SaturatingAdd(mListLibraryData.back()->mIndex, 1);
    lRecord->mName = lPlayer->GetName();
    lRecord->mHitCountTheKing = mCurrentBallObject->mHitTheKingCount;
    lRecord->mPassingTime = mCurrentBallObject->mPassingTime;
    lRecord->mCombo = mCurrentBallObject->mCombo;
    // This and the two calls below read the current ball without checking it, and rely on the
    // check above.
    lRecord->mResultMoral = GetResultMoral();
    lRecord->mResultFame = GetResultFame();
    lRecord->mContents = GetGenerateResultString();
    lRecord->SetCharInfo(*lPlayer);

    AdmobUtility::Instance().ToggleBannerAD(true);
    CommonGameEngine::Instance().mGameShotState = eSHOT_STATE::GAME_RESULT;
    // The record and the mark for a new life are both set before the save, so that they are stored
    // together. The list and the record's screen share this one object.
    mListLibraryData.push_back(lRecord);
    PlayerDataManager::Instance().GetCurrentSaveData().mIsNewLife = true;
    PlayerDataManager::Instance().SavePlayData();
    ReportScores(*lRecord);
    LibraryRecordUI::Open(lRecord);

    // Posted from within a handler, the event would be wiped with the slot.
    CommonGameEngine::Instance().CallAfterFrame([] { Instance().DoGameOver(); });
}

int EventUtility::GetResultMoral() const
{
    return SumResults(*mCurrentBallObject, &ResultStringData::mModifyMoral);
}

int EventUtility::GetResultFame() const
{
    return SumResults(*mCurrentBallObject, &ResultStringData::mModifyFame);
}

std::string EventUtility::GetGenerateResultString() const
{
    std::string lContents;
    const std::vector<ResultStringData>& lResults = mCurrentBallObject->mListBallResults;
    // Results beyond kMostResults are left out of the text, though the moral and fame totals still
    // count them.
    for (std::size_t i = 0; i < std::min(lResults.size(), LibraryData::kMostResults); ++i) {
        const ResultStringData& lResult = lResults[i];
        // Each result becomes four fields parted by "+" and closed by "|", as in "a+b+c+d|".
        // CleanName takes both signs out of names, which would otherwise shift the fields.
        lContents += Join({lResult.mTitle, lResult.mName, lResult.mTargeted, lResult.mResultStringKey}, "+") + "|";
    }
    return lContents;
}

void EventUtility::DeleteRecord()
{
    const int lIndex = NumberArgument(0);
    const int lReward = NumberArgument(1);
    const auto lRemoved =
        std::erase_if(mListLibraryData, [lIndex](const auto& aRecord) { return aRecord->mIndex == lIndex; });
    // The reward is paid only if a record was really removed. Asked again for the same number, the
    // event settles 0 gold.
    SettleLibrary(lRemoved > 0 ? lReward : 0);
}

void EventUtility::DeleteAllRecords()
{
    const int lReward = NumberArgument(0);
    mListLibraryData.clear();
    SettleLibrary(lReward);
}

void EventUtility::Resurrect()
{
    const int lIndex = NumberArgument(0);
    const int lCost = NumberArgument(1);
    // Checked before anything is touched, so a refusal changes nothing. A purse that equals the
    // cost is enough: 100 gold pays a cost of 100.
    if (GetPurse() < lCost) {
        TellPlayer(ConstString("NotEnoughMoney"));
        return;
    }
    const auto lFound = std::ranges::find(mListLibraryData, lIndex, &LibraryData::mIndex);
    if (lFound == mListLibraryData.end()) {
        return;
    }

    // This copy of the pointer keeps the record alive: the erase below destroys the list's own
    // pointer and makes lFound invalid.
    const std::shared_ptr<LibraryData> lRecord = *lFound;
    mListLibraryData.erase(lFound);
    CommonObjectUtility::Instance().mRealTimeSpwanObjectData.push_back(lRecord);
    const std::string lTitle = ConstString(lRecord->GetFameToTitleStringKey(false));
    TellPlayer(Format(ConstString("ResurrectionSuccess"), lRecord->mName, lTitle));
    // The cost goes in as a negative payment, after the record has moved from one list to the
    // other.
    SettleLibrary(-lCost);
}

} // namespace tumble
