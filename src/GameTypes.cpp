/*
 * Registers the platform's types first, then the game's own with one call for each group, and
 * keeps no state itself.
 */
#include "GameTypes.h"

#include "platform/PlatformTypes.h"

namespace tumble {

void RegisterGameTypes()
{
    RegisterPlatformTypes();
    RegisterCoreTypes();
    RegisterDataTypes();
    RegisterSaveTypes();
    RegisterWorldTypes();
    RegisterActorsTypes();
    RegisterCombatTypes();
    RegisterUiTypes();
    RegisterMenusTypes();
    RegisterServicesTypes();
}

} // namespace tumble
