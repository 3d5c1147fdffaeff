#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tumble::bake {

using Path = std::filesystem::path;

// Throws when the file cannot be read.
std::string ReadFile(const Path& aFile);

// Makes the folder if need be, and replaces the file only once the new one is whole.
void WriteFile(const Path& aFile, std::string_view aBytes);

// The files below a folder that have the extension (".svg"), in order of their paths.
std::vector<Path> FindFiles(const Path& aFolder, std::string_view aExtension);

// "content/A/B.svg" gives "A/B".
std::string ResourcePathOf(const Path& aFile, const Path& aContent);

} // namespace tumble::bake
