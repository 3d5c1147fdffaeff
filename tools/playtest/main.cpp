/*
 * Reads commands from a script or from standard input and prints results as lines of JSON, each
 * with an "ok" flag. Options are parsed before the Driver is built from them. In a conversation an
 * error is answered and the next line is read; an error that leaves a script ends the run and
 * reaches Refuse through RunProgram.
 */
#include "platform/base/Program.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace tumble;
using namespace tumble::playtest;

void Answer(const Node& aResult)
{
    // The endl flushes, so a program that talks through a pipe gets each answer before it sends
    // the next command.
    std::cout << MapOf({{"ok", Node::Flag(true)}}).MergedWith(aResult).ToJson() << std::endl;
}

void Refuse(const std::exception& aError)
{
    std::cout << MapOf({{"ok", Node::Flag(false)}, {"error", Node::Text(aError.what())}}).ToJson() << std::endl;
}

void Converse(Driver& aDriver)
{
    for (std::string lLine; std::getline(std::cin, lLine);) {
        // The try sits inside the loop so that one failed command does not end the session. Lines
        // that IsCommand turns down get no answer at all.
        try {
            if (Driver::IsCommand(lLine)) {
                Answer(aDriver.Run(lLine));
            }
        } catch (const std::exception& lError) {
            Refuse(lError);
        }
    }
}

int Run(int aCount, char** aArguments)
{
    Options lOptions;
    std::string lScript;
    CLI::App lCommand("Plays Tumbleborn without a window, one command a line. See docs/playtest.md.", "playtest");
    lCommand.add_option("--data-dir", lOptions.dataDir,
                        "The folder for saves and settings (default: a new temporary one)");
    lCommand.add_option("--seed", lOptions.seed, "The seed of the random generator")->capture_default_str();
    lCommand.add_option("--clock", lOptions.clock, "The device's time at the start")->capture_default_str();
    lCommand.add_option("--lang", lOptions.language, "The device's language")->check(CLI::IsMember({"en", "ko"}));
    lCommand.add_option("--account", lOptions.account, "The game-services account (default: your login name)");
    lCommand.add_option("--services", lOptions.servicesFile, "The file of rankings and cloud copies");
    bool lLiveServices = false;
    lCommand.add_flag("--live-services", lLiveServices,
                      "Frames do not wait for the services' answers, as on a real device, so runs may differ");
    lCommand.add_option("script", lScript, "A file of commands (default: standard input)");
    // Returns from Run on a bad option or on --help, before any Driver exists.
    CLI11_PARSE(lCommand, aCount, aArguments);
    // The flag is the inverse of the option, and must be copied before the Driver takes the
    // options.
    lOptions.steadyServices = !lLiveServices;

    Driver lDriver(lOptions);
    if (lScript.empty()) {
        Converse(lDriver);
    } else {
        lDriver.RunScript(lScript, Answer);
        Driver::RequireClean();
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int aCount, char** aArguments)
{
    return tumble::RunProgram(
        "playtest", [&] { return Run(aCount, aArguments); }, Refuse);
}
