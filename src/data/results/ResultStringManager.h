#pragma once

#include "core/SingleTon.h"
#include "data/Language.h"
#include "data/results/ResultStringData.h"

namespace tumble {

struct MoralStringData {
    int mMoral = 0;
    LocalText mMoralName;
    LocalText mMoralDesc;
};

struct FameStringData {
    int mFame = 0;
    LocalText mFameName;
    LocalText mFameDesc;
};

// The words that judge a run: the kinds of result, and the ranks of fame and of moral. Of the ranks whose
// threshold is reached, the last in the table counts.
class ResultStringManager : public SingleTon<ResultStringManager> {
public:
    void LoadResultStringDataList();

    std::string GetTitleText(int aFame, int aMoral) const;
    std::string GetDescText(int aFame, int aMoral) const;
    std::string GetFameText(int aFame) const;

    std::vector<ResultStringData> mListResultStringData;
    std::vector<MoralStringData> mListMoralStringData;
    std::vector<FameStringData> mListFameStringData;

private:
    void ReadResults();
    void ReadRanks();
    MoralStringData GetMoralRank(int aMoral) const;
    FameStringData GetFameRank(int aFame) const;
};

} // namespace tumble
