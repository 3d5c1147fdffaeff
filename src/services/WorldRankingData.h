#pragma once

#include "platform/base/Clock.h"

namespace tumble {

// One row of a leaderboard.
struct WorldRankingData {
    int mRank = 0;
    std::string mUserName;
    // The score, as the service writes it.
    std::string mRecord;
    DateTime mDateTime;
};

} // namespace tumble
