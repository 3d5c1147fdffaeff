#pragma once

#include <string>

namespace tumble {

enum class eBALL_RESULT_TYPE {
    LIFE_SAVING,
    KILL_GOOD_ONE,
    ATTACK_GOOD_ONE,
    KILL_BAD_ONE,
    ATTACK_BAD_ONE,
    KILL_ONE,
    ATTACK_ONE,
    HIT_AND_RUN,
    RICH_THIEF,
    POOR_THIEF,
    GOOD_THIEF,
    OFFICE_THIEF,
    ATTACK_THE_KING,
    KILL_THE_KING,
    NONE,
};

// What came of one contact of the ball. The results table gives each kind its moral and its wording.
struct ResultStringData {
    eBALL_RESULT_TYPE mResultType = eBALL_RESULT_TYPE::LIFE_SAVING;
    int mModifyMoral = 0;
    int mModifyFame = 0;
    std::string mResultStringKey;
    std::string mName = "-";
    // A title's key; for a box, its gold.
    std::string mTitle = "-";
    std::string mTargeted = "-";
};

} // namespace tumble
