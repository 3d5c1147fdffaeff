#pragma once

#include <string>
#include <vector>

namespace tumble {

// What can be posted to the event mailbox. Talk scripts and event colliders name these members.
enum class eEVENT {
    NONE,
    ENTER_LOCAL_POINT,
    EXIT_LOCAL_POINT,
    EXIT_LOCAL_POINT_WITH_OUT_SAVE,
    MOVE_LOCAL_POINT,
    SHOP_MENU_OPEN,
    PRINT_MSG_DIALOG,        // text, speaker
    SHOP_MENU_BUY,           // the seller's row
    SHOP_MENU_SELL,          // the player's row
    RESET_SAVE_DATA,         // reads what was typed into the popup
    USE_THE_ONCE_USING_ITEM, // the player's row
    OPEN_THE_CHAR_CREATE,
    WAY_POINT_EVENT,
    OPEN_ENCHANT_MENU,
    DO_ENCHANT, // row, enchantment's name
    DO_UPGRADE, // row
    DO_GAME_OVER,
    LEARN_SKILL, // skill index
    NPC_REVERSE_MOVE,
    SET_CAM, // name of the object to follow
    NPC_JUMP,
    DIE,
    DOOR_LOCK,  // the door's name
    PLAY_SOUND, // the sound's name
    GAME_START,
    GAME_LOAD,
    GO_TO_TITLE,
    DELETE_DATA_SLOT, // reads what was typed into the popup
    APPLY_STATS,
    SHOW_JOURNAL,
    DO_CHEAT,
    EDIT_NAME,            // the new name
    LIBRARY_DELETE,       // record index, reward
    LIBRARY_DELETE_ALL,   // reward
    LIBRARY_RESURRECTION, // record index, cost
    EDIT_CHAR,
    BALL_START_POINT_WARP,
    BALL_LAST_POINT_WARP,
    BALL_TOP_POINT_WARP,
};

// The arguments of an event.
using EventStrings = std::vector<std::string>;

} // namespace tumble
