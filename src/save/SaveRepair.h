#pragma once

#include "platform/content/Node.h"

namespace tumble {

struct SaveData;

// Brings a record that was edited or damaged to the nearest state that the game can be in, judged by the item and
// skill tables. What the game itself has saved of a character stays as it is.
void RepairSaveData(SaveData& aSaveData);
// What of a record's JSON is read at all: the keys of the record and of those it holds, and no more of each list
// than play can hold. A key that the game does not read is not built, however much it holds.
Node::Shape ShapeOfASlot();

} // namespace tumble
