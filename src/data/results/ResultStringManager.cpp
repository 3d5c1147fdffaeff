/*
 * Loads the wording of results and the ranks of fame and moral, then turns a pair of scores into a
 * title or a description. Both kinds of rank go through one search for the threshold and one join
 * that follows the current language. The lists are public and refilled by each load, and the ranks
 * depend on the order of their rows.
 */
#include "data/results/ResultStringManager.h"

#include "data/CSVReader.h"

namespace tumble {

namespace {

// A rank without texts when no threshold is reached.
template <class Rank>
Rank GetLastReached(const std::vector<Rank>& aRanks, int Rank::*aThreshold, int aValue)
{
    // Walks from the last row back to the first and stops at the first threshold reached. With
    // thresholds 0, 10 and 50, a value of 30 fails 50 and takes 10. The rows are not sorted here,
    // so they must stand in rising order for the highest rank to win.
    const auto lReached =
        std::find_if(aRanks.rbegin(), aRanks.rend(), [&](const Rank& aRank) { return aValue >= aRank.*aThreshold; });
    return lReached == aRanks.rend() ? Rank() : *lReached;
}

// Korean puts the fame first, and English the moral.
std::string JoinRanks(const LocalText& aFame, const LocalText& aMoral)
{
    const std::string& lFame = InCurrentLanguage(aFame);
    const std::string& lMoral = InCurrentLanguage(aMoral);
    return GetCurrentLanguage() == eSERVICE_LOCATIONS::KOR ? lFame + " " + lMoral : lMoral + " " + lFame;
}

} // namespace

void ResultStringManager::LoadResultStringDataList()
{
    ReadResults();
    ReadRanks();
}

void ResultStringManager::ReadResults()
{
    mListResultStringData.clear();
    // Only the kind, the moral and the key come from the table. The fame change stays 0, and name,
    // title and target stay "-".
    for (const CsvRow& lRow : CSVReader::Read("DataTable/CSV/ResultStringsData")) {
        ResultStringData& lResult = mListResultStringData.emplace_back();
        lResult.mResultType = lRow.GetEnum<eBALL_RESULT_TYPE>("ResultType");
        lResult.mModifyMoral = lRow.GetInt("ModifyMoral");
        lResult.mResultStringKey = lRow.GetRawText("ResultStringKey");
    }
}

void ResultStringManager::ReadRanks()
{
    mListMoralStringData.clear();
    mListFameStringData.clear();
    for (const CsvRow& lRow : CSVReader::Read("DataTable/CSV/FameAndMoralName")) {
        MoralStringData& lMoral = mListMoralStringData.emplace_back();
        lMoral.mMoral = lRow.GetInt("Moral");
        lMoral.mMoralName = lRow.GetLocalText("_MoralName");
        lMoral.mMoralDesc = lRow.GetLocalText("_MoralDesc");
        // Both ranks share one table, and the fame list may be the shorter. The raw cell is tested
        // before it is read as a number, so a row without fame adds a moral rank alone.
        if (!lRow.GetRawText("Fame").empty()) {
            FameStringData& lFame = mListFameStringData.emplace_back();
            lFame.mFame = lRow.GetInt("Fame");
            lFame.mFameName = lRow.GetLocalText("_FameName");
            lFame.mFameDesc = lRow.GetLocalText("_FameDesc");
        }
    }
}

std::string ResultStringManager::GetTitleText(int aFame, int aMoral) const
{
    return JoinRanks(GetFameRank(aFame).mFameName, GetMoralRank(aMoral).mMoralName);
}

std::string ResultStringManager::GetDescText(int aFame, int aMoral) const
{
    return JoinRanks(GetFameRank(aFame).mFameDesc, GetMoralRank(aMoral).mMoralDesc);
}

std::string ResultStringManager::GetFameText(int aFame) const
{
    return InCurrentLanguage(GetFameRank(aFame).mFameName);
}

// Returned by value, since a score below every threshold yields a temporary blank rank that no
// list holds.
MoralStringData ResultStringManager::GetMoralRank(int aMoral) const
{
    return GetLastReached(mListMoralStringData, &MoralStringData::mMoral, aMoral);
}

FameStringData ResultStringManager::GetFameRank(int aFame) const
{
    return GetLastReached(mListFameStringData, &FameStringData::mFame, aFame);
}

} // namespace tumble
