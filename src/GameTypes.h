#pragma once

namespace tumble {

// Makes every class of the platform and the game known by name. Called once, before any content is loaded.
void RegisterGameTypes();

// One for each folder of the game.
void RegisterCoreTypes();
void RegisterDataTypes();
void RegisterSaveTypes();
void RegisterWorldTypes();
void RegisterActorsTypes();
void RegisterCombatTypes();
void RegisterUiTypes();
void RegisterMenusTypes();
void RegisterServicesTypes();

} // namespace tumble
