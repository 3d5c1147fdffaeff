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

double Lengths::Share(double aShare) const
{
    if (list.empty()) {
        return 0;
    }
    std::vector<double> lSorted = list;
    std::sort(lSorted.begin(), lSorted.end());
    return lSorted[std::min(lSorted.size() - 1, std::size_t(aShare * double(lSorted.size())))];
}

double Lengths::Longest() const
{
    return list.empty() ? 0 : *std::max_element(list.begin(), list.end());
}

} // namespace tumble::bench
