/*
 * Runs jobs on several threads and skips those whose outputs are up to date. Each job leaves a
 * stamp file beside its first output, holding the fingerprint of its recipe and inputs; RunIfStale
 * compares that with the present one.
 */
#include "Jobs.h"

#include <algorithm>
#include <atomic>
#include <fmt/core.h>
#include <thread>

namespace tumble::bake {
namespace {

// Takes the inputs' contents in their order, not their names or times. An input that cannot be
// read throws, and the job counts as failed.
std::string Fingerprint(const Job& aJob)
{
    std::string lText = aJob.recipe;
    for (const Path& lInput : aJob.inputs) {
        lText += fmt::format(" {:x}", std::hash<std::string>{}(ReadFile(lInput)));
    }
    return lText;
}

// Answers whether the job had to run.
bool RunIfStale(const Job& aJob)
{
    const Path lStamp = aJob.outputs.front().string() + ".stamp";
    const std::string lFingerprint = Fingerprint(aJob);
    const auto lExists = [](const Path& aFile) { return std::filesystem::exists(aFile); };
    if (std::all_of(aJob.outputs.begin(), aJob.outputs.end(), lExists) && lExists(lStamp) &&
        ReadFile(lStamp) == lFingerprint) {
        return false;
    }
    // The stamp goes first and returns last, so a run that breaks off halfway is repeated even if
    // all outputs exist.
    std::filesystem::remove(lStamp);
    for (const Path& lOutput : aJob.outputs) {
        std::filesystem::create_directories(lOutput.parent_path());
    }
    aJob.run();
    WriteFile(lStamp, lFingerprint);
    return true;
}

} // namespace

JobReport RunJobs(const std::vector<Job>& aJobs, unsigned aThreadCount)
{
    std::atomic<std::size_t> lNext = 0;
    std::atomic<int> lBaked = 0;
    std::atomic<int> lFailed = 0;
    const auto lWork = [&] {
        // The atomic counter hands each job to exactly one thread.
        for (std::size_t lIndex = lNext++; lIndex < aJobs.size(); lIndex = lNext++) {
            try {
                lBaked += RunIfStale(aJobs[lIndex]) ? 1 : 0;
            } catch (const std::exception& lError) {
                fmt::print(stderr, "error: {}\n", lError.what());
                ++lFailed;
            }
        }
    };
    {
        std::vector<std::jthread> lWorkers;
        // Counts from 1 because the calling thread works too: 4 means three workers and the
        // caller. Leaving the block joins the workers, so the totals are final when they are read.
        for (unsigned lCount = 1; lCount < aThreadCount; ++lCount) {
            lWorkers.emplace_back(lWork);
        }
        lWork();
    }
    return {lBaked, lFailed};
}

} // namespace tumble::bake
