/*
 * Reads the command line and does one of two things: bakes the content into a folder, or draws a
 * contact sheet. Baking gathers the sound jobs and the art jobs into one list, runs them together
 * and then writes the art index. The exit code tells whether any job failed.
 */
#include "Art.h"
#include "ContactSheet.h"
#include "Sound.h"
#include "platform/base/Program.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <thread>

namespace {

using namespace tumble::bake;

int Bake(const Path& aContent, const Path& aOut, unsigned aThreadCount)
{
    std::vector<Job> lJobs = SoundJobs(aContent, aOut);
    const std::vector<Job> lArtJobs = ArtJobs(aContent, aOut);
    lJobs.insert(lJobs.end(), lArtJobs.begin(), lArtJobs.end());
    const JobReport lReport = RunJobs(lJobs, aThreadCount);
    // Written after the jobs have run, even when some of them failed.
    WriteArtIndex(aContent, aOut);
    fmt::print("baked {} of {} files\n", lReport.baked, lJobs.size());
    return lReport.failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(int aCount, char** aArguments)
{
    std::string lContent = "content";
    std::string lOut;
    std::pair<std::string, std::string> lSheet;
    double lZoom = 2;
    unsigned lThreadCount = std::thread::hardware_concurrency();

    CLI::App lCommand("Bakes the game's content into the files that it loads.");
    lCommand.add_option("--content", lContent, "The content folder")->check(CLI::ExistingDirectory);
    lCommand.add_option("--jobs", lThreadCount, "How many files to bake at a time");
    lCommand.add_option("--zoom", lZoom, "A contact sheet's pixels to the reference unit")->check(CLI::PositiveNumber);
    CLI::Option_group* lMode = lCommand.add_option_group("Mode");
    lMode->add_option("--out", lOut, "Bake what has changed into this folder");
    lMode->add_option("--sheet", lSheet, "Draw the sprites of a file or folder into a PNG")->type_name("ART PNG");
    // Exactly one of --out and --sheet must be given, which is why a filled lOut is enough to
    // choose the mode below.
    lMode->require_option(1);
    // This macro returns from Run with CLI11's own exit code after --help or a bad argument.
    CLI11_PARSE(lCommand, aCount, aArguments);

    if (!lOut.empty()) {
        return Bake(lContent, lOut, lThreadCount);
    }
    WriteContactSheet(lSheet.first, lContent, lSheet.second, lZoom);
    return EXIT_SUCCESS;
}

} // namespace

int main(int aCount, char** aArguments)
{
    return tumble::RunProgram("bake", [&] { return Run(aCount, aArguments); });
}
