#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tumble {

// What the system answered, as an errno value, besides the message that names the file.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& aMessage, int aCode) : std::runtime_error(aMessage), m_nCode(aCode) {}
    int GetCode() const { return m_nCode; }

private:
    int m_nCode;
};

// Files of the user's own. Each operation that cannot do its work throws a FileError naming the file.
class Files {
public:
    // What a reader takes unless it says otherwise: far more than any file of ours, and little enough to hold.
    static constexpr std::size_t kMostBytes = std::size_t(64) << 20;

    // A file larger than its reader takes.
    class TooLarge : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Something that is not a regular file, such as a pipe, a device or a folder, stands where a write would replace a
    // file, and is left as it is.
    class NotAFile : public FileError {
    public:
        using FileError::FileError;
    };

    static bool Exists(const std::string& aPath);
    // Nothing when there is no such file. Only a regular file is read, or one that a link leads to: a pipe, a device
    // or a folder in its place throws at once, without waiting for a writer or reading without end. A file of more
    // than aMostBytes throws TooLarge.
    static std::optional<std::string> Read(const std::string& aPath, std::size_t aMostBytes = kMostBytes);
    // Replaces the file whole or not at all, also across a crash or a power cut, and also while other processes
    // write it: each write drafts into a file of its own. A link is written through: the file it leads to is
    // replaced, and the link stays. Only a regular file is replaced, or made where there is none: whatever else stands
    // there, or at the end of the link, throws NotAFile.
    static void Write(const std::string& aPath, std::string_view aContents);
    // Makes the folder, and those it lies in, unless it is there.
    static void MakeFolder(const std::string& aPath);
    // The drafts that writes of this very file, by its path, left beside it when their process ended half way; no
    // other file is touched. Only while no other process writes the file.
    static void RemoveDrafts(const std::string& aPath);
    // A file that is not there is fine.
    static void Remove(const std::string& aPath);
    // Renames the file to its name with ".<aLabel>-<n>" added, never over another, and answers the new path.
    static std::string MoveAside(const std::string& aPath, std::string_view aLabel);
    // The path of a file in the data folder.
    static std::string InDataDir(std::string_view aName);
};

} // namespace tumble
