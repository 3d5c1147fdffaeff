#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace tumble {

// The way into each of our programs: whatever the run throws ends it with one line on standard error,
// "PROGRAM: what went wrong", then aOnFailure, and a failing status. It lives in a header alone, since the
// bake tool links nothing else of the platform.
template <class RunFn, class RefuseFn>
int RunProgram(const char* aName, RunFn&& aRun, RefuseFn&& aOnFailure)
{
    try {
        return aRun();
    } catch (const std::exception& lError) {
        std::fprintf(stderr, "%s: %s\n", aName, lError.what());
        std::fflush(stderr);
        aOnFailure(lError);
        return EXIT_FAILURE;
    }
}

template <class RunFn>
int RunProgram(const char* aName, RunFn&& aRun)
{
    return RunProgram(aName, aRun, [](const std::exception&) {});
}

} // namespace tumble
