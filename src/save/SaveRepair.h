#pragma once

#include "platform/content/Node.h"

namespace tumble {

class ItemBase;
struct SaveData;

// All the units that a character keeps, and those of one item: a bag takes no more, and a slot is cut to them.
inline constexpr int kMostUnitsInABag = 100000;
int MostUnitsOf(const ItemBase& aItem);

// Brings a record that was edited or damaged to the nearest state that the game can be in, judged by the item and
// skill tables. What the game itself has saved of a character stays as it is.
void RepairSaveData(SaveData& aSaveData);
// What of a record's JSON is read at all: the keys of the record and of those it holds, and no more of each list
// and each text than play can hold. A key that the game does not read is not built, however much it holds.
Node::Shape ShapeOfASlot();
// The most bytes that any text of a slot keeps.
std::size_t LongestTextOfASlot();

} // namespace tumble
