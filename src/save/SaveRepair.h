#pragma once

#include "platform/content/Node.h"

namespace tumble {

struct SaveData;

// Brings a record that was edited or damaged to the nearest state that the game can be in, judged by the item and
// skill tables. What the game itself has saved of a character stays as it is.
void RepairSaveData(SaveData& aSaveData);
// The lists of a record's JSON that the repair cuts short, by their keys, and their lengths.
const Node::ListLimits& ListsOfRecordsAsPlayKeepsThem();

} // namespace tumble
