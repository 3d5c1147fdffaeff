/*
 * Registers the save slot and three record types that it holds.
 */
#include "GameTypes.h"

#include "platform/objects/TypeBuilder.h"
#include "save/SaveData.h"

namespace tumble {

void RegisterSaveTypes()
{
    RegisterTypes<SaveData, LibraryData, EventProgressData, WayPointData>();
}

} // namespace tumble
