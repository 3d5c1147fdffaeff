#pragma once

#include "Jobs.h"

namespace tumble::bake {

// One job for each sound of the *.sox recipe files and each *.abc tune. See docs/content/sound.md.
std::vector<Job> SoundJobs(const Path& aContent, const Path& aOut);

} // namespace tumble::bake
