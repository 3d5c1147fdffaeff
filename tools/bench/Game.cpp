/*
 * Starts games for the benchmarks by running step scripts from a folder fixed at compile time, and
 * sums up lists of measured lengths. An empty list gives 0 for each of the figures.
 */
#include "bench/Game.h"

#include "bench/Bench.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <numeric>

namespace tumble::bench {

std::string StepsFolder()
{
    return TUMBLEBORN_STEPS_DIR;
}

std::unique_ptr<playtest::Driver> StartNewGame(playtest::Options aOptions)
{
    auto lGame = std::make_unique<playtest::Driver>(std::move(aOptions));
    RunStep(*lGame, "new-game");
    return lGame;
}

void RunStep(playtest::Driver& aGame, std::string_view aName)
{
    aGame.RunScript(Format("{0}/{1}.play", StepsFolder(), aName));
}

double Lengths::Mean() const
{
    return list.empty() ? 0 : std::accumulate(list.begin(), list.end(), 0.0) / double(list.size());
}

double Lengths::QuickestMean(int aRuns) const
{
    // Ten lengths in 3 runs make runs of 3, from 0, 3 and 6; the tenth counts only in Mean(), the
    // starting value. With fewer lengths than runs this is 0, and Mean() is the answer.
    const std::size_t lLength = list.size() / std::size_t(std::max(aRuns, 1));
    double lQuickest = Mean();
    for (std::size_t lStart = 0; lLength > 0 && lStart + lLength <= list.size(); lStart += lLength) {
        const auto lFrom = list.begin() + std::ptrdiff_t(lStart);
        lQuickest = std::min(lQuickest, std::accumulate(lFrom, lFrom + std::ptrdiff_t(lLength), 0.0) / double(lLength));
    }
    return lQuickest;
}

double Lengths::Share(double aShare) const
{
    if (list.empty()) {
        return 0;
    }
    std::vector<double> lSorted = list;
    std::sort(lSorted.begin(), lSorted.end());
    // Half of four lengths gives index 2, the third shortest. A share of 1 would give index 4, one
    // past the end, and is held to 3.
    return lSorted[std::min(lSorted.size() - 1, std::size_t(aShare * double(lSorted.size())))];
}

double Lengths::Longest() const
{
    return list.empty() ? 0 : *std::max_element(list.begin(), list.end());
}

} // namespace tumble::bench
