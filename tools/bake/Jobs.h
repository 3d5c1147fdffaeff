#pragma once

#include "Files.h"

#include <functional>

namespace tumble::bake {

// One piece of baking. It runs only when an output is missing, or when its recipe or the contents of an input differ
// from those of its last successful run.
struct Job {
    std::vector<Path> inputs;
    std::vector<Path> outputs;
    // Names the way in which the outputs are made; changing it bakes them again.
    std::string recipe;
    // Runs on a worker thread, with the outputs' folders in place. Fails by throwing.
    std::function<void()> run;
};

struct JobReport {
    int baked = 0;
    int failed = 0;
};

// Runs the jobs that are out of date, several at a time. A failure is printed and stops no other job.
JobReport RunJobs(const std::vector<Job>& aJobs, unsigned aThreadCount);

} // namespace tumble::bake
