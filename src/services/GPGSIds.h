/*
 * Gives each leaderboard the key under which it is set up, reported to and loaded. The ranking
 * screen has a page for each of them except the combo board.
 */
#pragma once

namespace tumble {

// The leaderboards.
struct GPGSIds {
    static constexpr const char* leaderboard_passing_time = "passing-time";
    static constexpr const char* leaderboard_fame = "fame";
    static constexpr const char* leaderboard_morality = "morality";
    static constexpr const char* leaderboard_immorality = "immorality";
    static constexpr const char* leaderboard_number_of_items_you_have = "items-owned";
    static constexpr const char* leaderboard_the_number_that_arrived_at_the_king = "king-hits";
    static constexpr const char* leaderboard_combo_hit = "combo";
};

} // namespace tumble
