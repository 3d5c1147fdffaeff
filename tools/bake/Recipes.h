#pragma once

#include "Files.h"

namespace tumble::bake {

using Words = std::vector<std::string>;

// A sound effect with its ingredients written out as SoX effects.
struct Recipe {
    struct Layer {
        double start = 0;
        double decibels = 0;
        Words effects;
    };

    std::string name;
    // How much louder than usual it is baked.
    double decibels = 0;
    // Of a loop, its length in seconds: what rings on beyond it is laid over the beginning.
    double loopSeconds = 0;
    std::vector<Layer> layers;
    // Applied to the layers' mix.
    Words finish;
    // All of the above as text, which changes when the sound does.
    std::string text;
};

// Throws, naming file and line, when the file is malformed.
std::vector<Recipe> ReadRecipes(const Path& aFile, const Path& aContent);

} // namespace tumble::bake
