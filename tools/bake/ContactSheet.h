#pragma once

#include "Files.h"

namespace tumble::bake {

// Draws every sprite of an art file, or of all art files below a folder, side by side into one PNG, each with its
// name and its pivot. aZoom is the number of pixels to the reference unit.
void WriteContactSheet(const Path& aSource, const Path& aContent, const Path& aPicture, double aZoom);

} // namespace tumble::bake
