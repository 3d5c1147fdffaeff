#pragma once

namespace tumble {

// What using an event object does.
enum class eOBJECT_EVENT_TYPE {
    NONE = -1,
    TALKING,
    ONCE_TALKING,
    LOCAL_WARP,
    CAMP_FIRE,
    BLACK_SMITH,
    SKILL_TRAINER,
    SHOP_OPEN,
    ITEM_TAKE,
    ONCE_TALKING_USING_NAME,
    OPEN_THE_DOOR,
    CLOSE_THE_DOOR,
    INTRO_END,
    MEMBER_JOIN,
    MAX,
};

// What follows a line of a talk script.
enum class eOBJECT_TALKING_EVENT {
    NONE = -1,
    NEXT_TALKING,
    END_TALKING_AND_NEXT_INDEX,
    END_TALKING,
};

} // namespace tumble
