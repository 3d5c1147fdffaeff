#pragma once

namespace tumble {

enum class eGAME_STATE { LOGO, STORY, TITLE, WORLD, INGAME };

// How far the current run has come with its ball shot.
enum class eSHOT_STATE { BEFORE_SHOT, SHOT_READY, AFTER_SHOT, GAME_END, GAME_RESULT };

// Which panel of the shop, and of the smithy, the keys work on.
enum class SHOP_UI_KEY_STATE { MINE, THEIRS };
enum class BLACK_SMITH_UI_KEY_STATE { INVENTORY, ORES };

} // namespace tumble
