#pragma once

#include <cstddef>

namespace tumble {

enum class eGENDER { MALE, FEMALE };

// The six attributes. The member names are also table columns and text keys.
enum class eSTAT_LIST { Health, Endurance, Strength, Dexterity, Intelligence, Belief, MAX };

// Indexes a character's equipment and the equipment arrays of a save.
enum class eEQUIPMENT_SLOT_TYPE {
    HEAD_ARMOR,
    LEFT_HAND,
    RIGHT_HAND,
    UPPER_BODY_ARMOR,
    LOWER_BODY_ARMOR,
    GUNTLET_ARMOR,
    RING,
    BOOTS_ARMOR,
    MAX
};

inline constexpr std::size_t kEquipmentSlotCount = static_cast<std::size_t>(eEQUIPMENT_SLOT_TYPE::MAX);

enum class eHAND_TYPE { LEFT, RIGHT };

// Only FREE people take decisions.
enum class eAI_TYPE { DISABLE, FREE, MELEE, RANGE, TANK, SUPPORT };

} // namespace tumble
