#pragma once

#include <array>

namespace tumble {

// One number for each eEQUIPMENT_SLOT_TYPE: an item index or an inventory row, -1 for an empty slot.
using EquipmentNumbers = std::array<int, 8>;

// One number for each attribute, by eSTAT_LIST.
using StatNumbers = std::array<int, 6>;

} // namespace tumble
