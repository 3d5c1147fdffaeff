#pragma once

#include "playtest/Driver.h"

#include <memory>

namespace tumble::bench {

// A new game, played from the logo to the start of the royal road.
std::unique_ptr<playtest::Driver> StartNewGame(playtest::Options aOptions = {});
// Runs a step script of the play-throughs, such as "live-a-life".
void RunStep(playtest::Driver& aGame, std::string_view aName);

} // namespace tumble::bench
