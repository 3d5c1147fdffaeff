#pragma once

#include <fstream>
#include <string>

namespace tumble {

// What this process has read, in bytes, by any means: from files, pipes and devices, whether the disk was touched or
// not.
inline long long BytesReadSoFar()
{
    std::ifstream lCounts("/proc/self/io");
    std::string lName;
    long long lCount = 0;
    while (lCounts >> lName >> lCount && lName != "rchar:") {
    }
    return lCount;
}

} // namespace tumble
