/*
 * Small file helpers for the bake steps: whole-file reading and writing, a sorted search by
 * extension, and the naming of resources by their place below the content folder.
 */
#include "Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tumble::bake {

std::string ReadFile(const Path& aFile)
{
    const std::ifstream lStream(aFile, std::ios::binary);
    if (!lStream) {
        throw std::runtime_error(aFile.string() + ": cannot be read");
    }
    std::ostringstream lBytes;
    // An empty file gives an empty string, not an error.
    lBytes << lStream.rdbuf();
    return std::move(lBytes).str();
}

void WriteFile(const Path& aFile, std::string_view aBytes)
{
    std::filesystem::create_directories(aFile.parent_path());
    // The draft lies beside its target, so the rename stays within one file system.
    const Path lDraft = aFile.string() + ".new";
    std::ofstream lStream(lDraft, std::ios::binary);
    lStream << aBytes;
    // Closing flushes the last bytes, so a full disk may show only here; the check has to follow
    // it.
    lStream.close();
    if (!lStream) {
        throw std::runtime_error(aFile.string() + ": cannot be written");
    }
    std::filesystem::rename(lDraft, aFile);
}

std::vector<Path> FindFiles(const Path& aFolder, std::string_view aExtension)
{
    std::vector<Path> lFiles;
    for (const auto& lEntry : std::filesystem::recursive_directory_iterator(aFolder)) {
        if (lEntry.is_regular_file() && lEntry.path().extension() == aExtension) {
            lFiles.push_back(lEntry.path());
        }
    }
    // Folders are walked in no fixed order; sorting makes results repeatable.
    std::sort(lFiles.begin(), lFiles.end());
    return lFiles;
}

std::string ResourcePathOf(const Path& aFile, const Path& aContent)
{
    return std::filesystem::relative(aFile, aContent).replace_extension().generic_string();
}

} // namespace tumble::bake
