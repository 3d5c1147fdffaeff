#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tumble {

// Files of the user's own. Each operation that cannot do its work throws a std::runtime_error naming the file.
class Files {
public:
    static bool Exists(const std::string& aPath);
    // Nothing when there is no such file.
    static std::optional<std::string> Read(const std::string& aPath);
    // Replaces the file whole or not at all, also across a crash or a power cut.
    static void Write(const std::string& aPath, std::string_view aContents);
    // A file that is not there is fine.
    static void Remove(const std::string& aPath);
    // Renames the file to its name with ".<aLabel>-<n>" added, never over another, and answers the new path.
    static std::string MoveAside(const std::string& aPath, std::string_view aLabel);
    // The path of a file in the data folder.
    static std::string InDataDir(std::string_view aName);
};

} // namespace tumble
