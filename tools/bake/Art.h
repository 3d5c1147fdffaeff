#pragma once

#include "Jobs.h"

namespace tumble::bake {

// One job for each SVG file; it writes the file's pixels and its lines of the sprite index.
std::vector<Job> ArtJobs(const Path& aContent, const Path& aOut);

// Joins the lines of all art files into the index. Throws when two sprites have the same path.
void WriteArtIndex(const Path& aContent, const Path& aOut);

} // namespace tumble::bake
