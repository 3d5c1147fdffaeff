/*
 * Prints a table of speed and memory figures, each beside its limit and a verdict, for the groups
 * chosen on the command line. Each printing function takes raw results from a measuring function
 * and shapes them into rows; a missed limit shows in its row and leaves the exit code alone. The
 * window group is different: it starts this same program again as a child with a hidden option,
 * and reads the child's answers through a pipe. The child is handed a clock reading from before
 * its start, so its first figure includes the start of the process.
 */
#include "bench/Bench.h"
#include "bench/Game.h"
#include "platform/base/Log.h"
#include "platform/base/Program.h"
#include "platform/objects/World.h"
#include "world/scenes/LogoSceneScript.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace tumble;
using namespace tumble::bench;

// The steady clock counts from one origin for all processes of a running Linux system, so the
// child can subtract a reading its parent took.
long long MonotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The other half of the window figures: the game in a real window, started by the run that measures it. It answers
// with "name value" lines.
int PlayInWindow(long long aSince, int aLives)
{
    playtest::Options lOptions;
    lOptions.window = true;
    playtest::Driver lGame(lOptions);
    // The scene is looked for before each frame, so the time below is taken at most one frame
    // after it appears. After about a second of frames without it the run fails.
    for (int i = 0; !World::FindFirst<LogoSceneScript>(Search::All); ++i) {
        if (i > 60) {
            Fail("the logo does not show");
        }
        lGame.RunFrames(1);
    }
    std::cout << "logo " << double(MonotonicNanoseconds() - aSince) / 1e9 << '\n';
    RunStep(lGame, "new-game");
    for (int i = 0; i < aLives; ++i) {
        RunStep(lGame, "live-a-life");
    }
    std::cout << "resident " << ResidentKb() << "\npeak " << PeakResidentKb() << '\n';
    return EXIT_SUCCESS;
}

std::map<std::string, double> RunInWindow(int aLives)
{
    const long long lSince = MonotonicNanoseconds();
    // This program again, started with its arguments as they stand, whatever letters its path holds.
    std::string lArguments[] = {"/proc/self/exe", "--window-child", std::to_string(lSince), "--lives",
                                std::to_string(aLives)};
    // posix_spawn wants plain pointers with a null at the end. They point into lArguments, which
    // must stay unchanged until the child has started.
    std::vector<char*> lPointers;
    for (std::string& lArgument : lArguments) {
        lPointers.push_back(lArgument.data());
    }
    lPointers.push_back(nullptr);
    int lPipe[2];
    posix_spawn_file_actions_t lActions;
    pid_t lChild = 0;
    // Both ends close by themselves when the child starts its program. The copy made on its
    // standard output does not inherit that flag and stays open.
    if (pipe2(lPipe, O_CLOEXEC) != 0) {
        Fail("the game cannot be started: there is no pipe to it");
    }
    posix_spawn_file_actions_init(&lActions);
    posix_spawn_file_actions_adddup2(&lActions, lPipe[1], STDOUT_FILENO);
    const int lError = posix_spawn(&lChild, lPointers[0], &lActions, nullptr, lPointers.data(), environ);
    posix_spawn_file_actions_destroy(&lActions);
    // The parent must give up its own writing end, or the read below would never see the end of
    // the answer.
    close(lPipe[1]);
    if (lError != 0) {
        // posix_spawn returns its error rather than setting errno, so the message is made from the
        // returned value.
        Fail(fmt::format("the game cannot be started: {0}", std::strerror(lError)));
    }
    std::string lAnswer;
    char lBuffer[256];
    // A read may bring only part of a line, so the answer is gathered whole before it is split.
    // Zero means the child has closed its end; an interrupted read is tried again, and any other
    // error ends the loop.
    for (ssize_t lRead; (lRead = read(lPipe[0], lBuffer, sizeof lBuffer)) != 0;) {
        if (lRead > 0) {
            lAnswer.append(lBuffer, size_t(lRead));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(lPipe[0]);
    int lStatus = 0;
    // Waiting comes after reading, since a child facing a full pipe would never exit. A signal or
    // a nonzero exit code counts as failure, whatever was answered before.
    if (waitpid(lChild, &lStatus, 0) != lChild || !WIFEXITED(lStatus) || WEXITSTATUS(lStatus) != 0) {
        Fail("the game in a window failed");
    }
    std::map<std::string, double> lValues;
    std::istringstream lLines(lAnswer);
    // The answer is taken as pairs split by blanks, such as "logo 0.312", so the child must write
    // nothing else to its standard output.
    for (std::string lName; lLines >> lName;) {
        lLines >> lValues[lName];
    }
    return lValues;
}

void Print(const Figure& aFigure)
{
    // A skipped figure keeps its row but has neither limit nor verdict. The same flag serves for
    // values that are only informative.
    const std::string lMost = aFigure.skipped ? "" : fmt::format("at most {0:>9.3f}", aFigure.most);
    const char* lVerdict = aFigure.skipped ? "" : aFigure.IsMet() ? "met" : "NOT MET";
    std::cout << fmt::format("{0:<54} {1:>9.3f} {2:<3} {3:<17} {4:<8} {5}", aFigure.name, aFigure.measured,
                             aFigure.unit, lMost, lVerdict, aFigure.note)
              << std::endl;
}

// The limits form a chain and so follow the speed of the machine. If the bare step takes 0.4 ms,
// 100 people may take 0.8; if they then take 0.7, 400 people may take 3.5.
void PrintCrowds(int aFrames)
{
    constexpr int kRuns = 5;
    const Lengths lBare = MeasureBareSteps(100, aFrames);
    const double lBareMean = lBare.QuickestMean(kRuns);
    Print({"bare Box2D step, 100 walking bodies with five sensors each", lBareMean, 0, "ms",
           fmt::format("the quickest mean of {0} runs of {1} steps; a measure, not a limit", kRuns, aFrames / kRuns),
           true});
    int lWalking = 0;
    // This also fills lWalking, so it must come before the note that prints it.
    const Lengths lHundred = MeasureCrowd(100, CrowdWidth(100, false), aFrames, &lWalking);
    const double lHundredMean = lHundred.QuickestMean(kRuns);
    Print(
        {"frame with 100 people awake and walking", lHundredMean, 2 * lBareMean, "ms",
         fmt::format("quickest mean, twice the bare step; {0} walking over {1} units; mean {2:.3f} ms, p99 {3:.3f} ms",
                     lWalking, CrowdWidth(100, false), lHundred.Mean(), lHundred.Share(0.99))});
    for (const bool lAsDense : {true, false}) {
        const Lengths lFourHundred = MeasureCrowd(400, CrowdWidth(400, lAsDense), aFrames, &lWalking);
        Print({fmt::format("frame with 400 people, {0}", lAsDense ? "as densely as 100" : "on the stretch of 100"),
               lFourHundred.QuickestMean(kRuns), 5 * lHundredMean, "ms",
               fmt::format("quickest mean, five times 100; {0} walking over {1} units; mean {2:.3f} ms, p99 {3:.3f} ms",
                           lWalking, CrowdWidth(400, lAsDense), lFourHundred.Mean(), lFourHundred.Share(0.99))});
    }
}

void PrintResting(int aFrames)
{
    // In milliseconds, for a whole group: spread over 400 things it allows each about an eighth of
    // a microsecond per frame.
    constexpr double kNextToNothing = 0.05;
    const Resting lResting = MeasureResting(aFrames);
    const std::string lOfField = fmt::format("more than the field's own {0:.3f} ms", lResting.field);
    Print({"400 people switched off", lResting.switchedOffPeople, kNextToNothing, "ms", lOfField});
    Print({"the idle pools", lResting.idlePools, kNextToNothing, "ms",
           fmt::format("{0} copies; {1}", lResting.idlePoolCopies, lOfField)});
    Print({"400 resting particle emitters", lResting.restingParticles, kNextToNothing, "ms", lOfField});
}

void PrintShot()
{
    const Shot lShot = MeasureShot();
    // The 99th percentile is held to the limit, so a few slow frames cannot decide it alone; the
    // longest still appears in the note.
    Print({"frame through a shot with ten reborn, saves included", lShot.frames.Share(0.99), 4, "ms",
           fmt::format("99th percentile of {0} frames; {1} reborn; longest {2:.3f} ms, mean {3:.3f} ms",
                       lShot.frames.list.size(), lShot.reborn, lShot.frames.Longest(), lShot.frames.Mean())});
    Print({"draw calls of a frame through that shot", double(lShot.mostDrawCalls), 60, "", "the most of any picture"});
}

void PrintFieldLoad()
{
    const FieldLoad lLoad = MeasureFieldLoad();
    // The limit is on the time a player waits, not on the work. As no frame counts for less than a
    // sixtieth of a second, 0.25 s leaves room for about 15 frames.
    Print({"loading the royal road", lLoad.seconds, 0.25, "s",
           fmt::format("{0} frames at 60 a second, {1:.3f} s of work", lLoad.frames, lLoad.work)});
}

void PrintWindow(int aLives)
{
    // An empty DISPLAY counts as none. Both rows are still printed, so the table keeps its shape.
    if (const char* lDisplay = std::getenv("DISPLAY"); !lDisplay || !*lDisplay) {
        const std::string lWhy = "needs a display: run under xvfb-run";
        Print({"from start to the logo's first picture", 0, 0.5, "s", lWhy, true});
        Print({"resident memory in a real window", 0, 200, "MB", lWhy, true});
        return;
    }
    const std::map<std::string, double> lWindow = RunInWindow(aLives);
    Print({"from start to the logo's first picture", lWindow.at("logo"), 0.5, "s", "in a real window"});
    // The peak is what must stay under the limit, not the lower value at the end. Both arrive in
    // kilobytes.
    Print({"resident memory in a real window", lWindow.at("peak") / 1024, 200, "MB",
           fmt::format("peak, through a new game and {0} lives; {1:.1f} MB at the end", aLives,
                       lWindow.at("resident") / 1024)});
}

void PrintLives(int aLives)
{
    constexpr int kEvery = 10;
    const Lives lLives = MeasureLives(aLives, kEvery);
    // The first lives fill the caches; from then on nothing may grow.
    const std::size_t lSettled = lLives.residentKb.size() > 1 ? 1 : 0;
    std::string lResidents;
    std::string lObjects;
    for (std::size_t i = 0; i < lLives.residentKb.size(); ++i) {
        lResidents += fmt::format("{0} ", lLives.residentKb[i] / 1024);
        lObjects += fmt::format("{0} ", lLives.objects[i]);
    }
    // Only the base and the last sample count; a rise that falls back in between shows in the
    // listed samples alone.
    const double lGrowth = double(lLives.residentKb.back() - lLives.residentKb[lSettled]) / 1024;
    Print({fmt::format("growth of resident memory over {0} lives", aLives), lGrowth, 1, "MB",
           fmt::format("after the first {0}; MB every {0} lives: {1}", kEvery, lResidents)});
    Print({fmt::format("growth of the number of objects over {0} lives", aLives),
           double(lLives.objects.back() - lLives.objects[lSettled]), 0, "",
           fmt::format("after the first {0}; every {0} lives: {1}", kEvery, lObjects)});
}

int Run(int aCount, char** aArguments)
{
    int lFrames = 600;
    int lLives = 100;
    int lWindowLives = 3;
    // A clock reading is not negative here, so -1 stands for an ordinary run.
    long long lWindowChild = -1;
    const std::vector<std::string> lAll = {"crowds", "resting", "shot", "load", "window", "lives"};
    std::vector<std::string> lGroups = lAll;
    CLI::App lCommand("Measures the speed and the memory of Tumbleborn. See docs/performance.md.", "bench");
    lCommand.add_option("--frames", lFrames, "Frames measured for each crowd")->capture_default_str();
    lCommand.add_option("--lives", lLives, "Lives played for the memory figures")->capture_default_str();
    lCommand.add_option("--window-lives", lWindowLives, "Lives played in the window")->capture_default_str();
    lCommand.add_option("--only", lGroups, "Measures only these groups of figures")->check(CLI::IsMember(lAll));
    // An empty group name keeps this option out of the help text.
    lCommand.add_option("--window-child", lWindowChild)->group("");
    // For the help text or a wrong argument this macro returns from Run with the parser's exit
    // code.
    CLI11_PARSE(lCommand, aCount, aArguments);
    // The child must turn off here: going on to the measures, it would start a child of its own.
    if (lWindowChild >= 0) {
        return PlayInWindow(lWindowChild, lWindowLives);
    }

    const std::map<std::string, std::function<void()>> lMeasures = {
        {"crowds", [&] { PrintCrowds(lFrames); }},
        {"resting", [&] { PrintResting(lFrames); }},
        {"shot", [] { PrintShot(); }},
        {"load", [] { PrintFieldLoad(); }},
        {"window", [&] { PrintWindow(lWindowLives); }},
        {"lives", [&] { PrintLives(lLives); }},
    };
    // Walking the full list keeps the order fixed and runs a group once even if it was named
    // twice. Each name in it needs an entry in lMeasures, or at throws.
    for (const std::string& lGroup : lAll) {
        if (std::ranges::count(lGroups, lGroup) > 0) {
            lMeasures.at(lGroup)();
        }
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int aCount, char** aArguments)
{
    return tumble::RunProgram("bench", [&] { return Run(aCount, aArguments); });
}
