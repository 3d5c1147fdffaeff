/*
 * Starts the program: it reads the command line into the device settings, prepares the device,
 * registers the types, loads the first scene and runs the window until it ends. The work sits in
 * Run, so that an exception from any of these steps passes through RunProgram and reaches the
 * message box.
 */
#include "BuildSettings.h"
#include "GameTypes.h"
#include "RefusalBox.h"
#include "platform/base/Device.h"
#include "platform/base/Program.h"
#include "platform/objects/Scenes.h"
#include "platform/objects/World.h"
#include "platform/window/Application.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

using namespace tumble;

int Run(int aCount, char** aArguments)
{
    Device& lDevice = Device::Get();
    // The options are bound to the device's own fields, so parsing writes straight into them, and
    // an option left out keeps the value already there.
    CLI::App lCommand("Tumbleborn: each life is one throw toward the king.", "tumbleborn");
    lCommand.set_version_flag("--version", std::string("Tumbleborn ").append(build::kVersion));
    lCommand.add_option("--data-dir", lDevice.dataDir, "The folder for saves and settings (default: your data folder)");
    lCommand.add_option("--account", lDevice.account, "Your name in the rankings (default: your login name)");
    lCommand.add_option("--services", lDevice.servicesFile,
                        "The file of rankings and cloud copies (default: in the data folder)");
    // The macro returns from Run on a bad argument, and also after --help or --version, so nothing
    // below happens then.
    CLI11_PARSE(lCommand, aCount, aArguments);

    lDevice.language = Device::UserLanguage();
    lDevice.Prepare();
    RegisterGameTypes();
    World lWorld;
    Scenes::Load("LogoScene");
    RunApplication(lWorld, "Tumbleborn", "Game/Gui/WindowIcon");
    return EXIT_SUCCESS;
}

} // namespace

// A player who started the game from a desktop sees no standard error, so what ends it comes in a box as well.
int main(int aCount, char** aArguments)
{
    return tumble::RunProgram(
        "tumbleborn", [&] { return Run(aCount, aArguments); },
        [](const std::exception& aError) { tumble::ShowRefusalBox(aError); });
}
