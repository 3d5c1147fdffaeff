#pragma once

#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace tumble {

// A test of the whole game, which starts at the logo scene. It may mix playtest commands with direct calls into
// the game's classes, and it fails when an error is logged or a text is missing.
class PlayTest : public testing::Test {
protected:
    explicit PlayTest(playtest::Options aOptions = {}) : m_Game(std::move(aOptions)) {}
    ~PlayTest() override;

    // Runs playtest commands, one a line, and answers what the last one told.
    Node Play(std::string_view aLines);
    // Runs a shared step of the play-throughs, such as "new-game".
    void Step(std::string_view aName);

    playtest::Driver m_Game;
};

} // namespace tumble
