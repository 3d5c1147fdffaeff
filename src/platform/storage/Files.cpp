#include "platform/storage/Files.h"

#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <regex>

namespace tumble {
namespace {

[[noreturn]] void FailOn(std::string_view aAction, const std::string& aPath, int aError)
{
    throw FileError(Format("cannot {0} {1}: {2}", aAction, aPath, std::strerror(aError)), aError);
}

std::string FolderOf(const std::string& aPath)
{
    const std::size_t lSlash = aPath.rfind('/');
    return lSlash == std::string::npos ? "." : lSlash == 0 ? "/" : aPath.substr(0, lSlash);
}

std::string NameOf(const std::string& aPath)
{
    const std::size_t lSlash = aPath.rfind('/');
    return lSlash == std::string::npos ? aPath : aPath.substr(lSlash + 1);
}

// A name beside the file that no other write, of this process or another, drafts into. IsDraftOf knows it again.
std::string DraftName(const std::string& aPath)
{
    static std::atomic<unsigned> sCount = 0;
    return Format("{0}.{1}-{2}.tmp", aPath, getpid(), ++sCount);
}

// Whether aName is what DraftName makes of the file named aFile: that name, a dot, two numbers and ".tmp".
bool IsDraftOf(std::string_view aName, std::string_view aFile)
{
    static const std::regex kNumbers(R"(\.[0-9]+-[0-9]+\.tmp)");
    return aName.size() > aFile.size() && aName.starts_with(aFile) &&
           std::regex_match(aName.begin() + std::ptrdiff_t(aFile.size()), aName.end(), kNumbers);
}

// Where a write of aPath lands: the file that its links lead to, or aPath itself when it is no link. A link that leads
// nowhere yet names the file to make.
std::string FollowLinks(const std::string& aPath)
{
    // As many as the system itself follows.
    constexpr int kMostLinks = 40;
    std::string lPath = aPath;
    for (int i = 0; i < kMostLinks; ++i) {
        struct stat lStatus {};
        if (lstat(lPath.c_str(), &lStatus) != 0 || !S_ISLNK(lStatus.st_mode)) {
            return lPath;
        }
        std::array<char, 4096> lTarget{};
        const ssize_t lLength = readlink(lPath.c_str(), lTarget.data(), lTarget.size() - 1);
        if (lLength <= 0) {
            FailOn("follow the link", aPath, errno);
        }
        const std::string lTo(lTarget.data(), std::size_t(lLength));
        lPath = lTo.front() == '/' ? lTo : Format("{0}/{1}", FolderOf(lPath), lTo);
    }
    FailOn("follow the links of", aPath, ELOOP);
}

class OpenFile {
public:
    OpenFile(const std::string& aPath, int aFlags) : m_nFile(open(aPath.c_str(), aFlags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (IsOpen()) {
            close(m_nFile);
        }
    }

    bool IsOpen() const { return m_nFile >= 0; }
    bool Flush() const { return IsOpen() && fsync(m_nFile) == 0; }

    bool IsRegularFile() const
    {
        struct stat lStatus {};
        return fstat(m_nFile, &lStatus) == 0 && S_ISREG(lStatus.st_mode);
    }

    // Stops once the contents have grown past aMostBytes.
    bool ReadAll(std::string& aContents, std::size_t aMostBytes) const
    {
        // Room for what the file holds now, so that a large one is not copied as it grows.
        struct stat lStatus {};
        if (fstat(m_nFile, &lStatus) == 0 && lStatus.st_size > 0) {
            aContents.reserve(std::min(std::size_t(lStatus.st_size), aMostBytes) + 1);
        }
        std::array<char, 1 << 16> lBlock;
        while (aContents.size() <= aMostBytes) {
            const ssize_t lCount = read(m_nFile, lBlock.data(), lBlock.size());
            if (lCount > 0) {
                aContents.append(lBlock.data(), std::size_t(lCount));
            } else if (lCount == 0 || errno != EINTR) {
                return lCount == 0;
            }
        }
        return true;
    }

    bool WriteAll(std::string_view aContents) const
    {
        while (!aContents.empty()) {
            const ssize_t lCount = write(m_nFile, aContents.data(), aContents.size());
            if (lCount > 0) {
                aContents.remove_prefix(std::size_t(lCount));
            } else if (errno != EINTR) {
                return false;
            }
        }
        return true;
    }

private:
    int m_nFile;
};

} // namespace

bool Files::Exists(const std::string& aPath)
{
    return access(aPath.c_str(), F_OK) == 0;
}

// Opening does not wait: a pipe would wait for a writer, for good. Whatever is not a file is refused before a byte is
// read, since a device such as /dev/zero never ends, and the limit holds also for a file that grows while it is read.
std::optional<std::string> Files::Read(const std::string& aPath, std::size_t aMostBytes)
{
    const OpenFile lFile(aPath, O_RDONLY | O_NONBLOCK);
    if (!lFile.IsOpen() && errno == ENOENT) {
        return std::nullopt;
    }
    if (!lFile.IsOpen()) {
        FailOn("read", aPath, errno);
    }
    if (!lFile.IsRegularFile()) {
        Fail(Format("cannot read {0}: it is not a file", aPath));
    }
    std::string lContents;
    if (!lFile.ReadAll(lContents, aMostBytes)) {
        FailOn("read", aPath, errno);
    }
    if (lContents.size() > aMostBytes) {
        throw TooLarge(Format("{0} holds more than {1} bytes", aPath, aMostBytes));
    }
    return lContents;
}

// The new contents are on the disk before they take the name, so a power cut leaves the old file or the new; and the
// folder is on the disk after it, so that the old one does not come back. A draft is never shared: a second writer
// that opened the first one's draft would write its own text over the start of the file that took the name.
// Through a link, all of this happens beside the file it leads to, and the link stays as it is.
void Files::Write(const std::string& aPath, std::string_view aContents)
{
    const std::string lTarget = FollowLinks(aPath);
    if (struct stat lStatus{}; lstat(lTarget.c_str(), &lStatus) == 0 && !S_ISREG(lStatus.st_mode)) {
        throw NotAFile(Format("cannot write {0}: {1} is not a file", aPath, lTarget), EEXIST);
    }
    const std::string lDraft = DraftName(lTarget);
    {
        const OpenFile lFile(lDraft, O_WRONLY | O_CREAT | O_EXCL);
        if (!lFile.IsOpen() || !lFile.WriteAll(aContents) || !lFile.Flush() ||
            std::rename(lDraft.c_str(), lTarget.c_str()) != 0) {
            const int lError = errno;
            unlink(lDraft.c_str());
            FailOn("write", aPath, lError);
        }
    }
    // Some file systems have no way to flush a folder, and keep its names by other means.
    const OpenFile lFolder(FolderOf(lTarget), O_RDONLY | O_DIRECTORY);
    if (!lFolder.Flush() && errno != EINVAL) {
        FailOn("keep", aPath, errno);
    }
}

void Files::MakeFolder(const std::string& aPath)
{
    std::error_code lError;
    if (!std::filesystem::is_directory(aPath, lError) && !std::filesystem::create_directories(aPath, lError) &&
        lError) {
        FailOn("make the folder", aPath, lError.value());
    }
}

void Files::RemoveDrafts(const std::string& aPath)
{
    const std::string lName = NameOf(aPath);
    std::error_code lError;
    for (const auto& lEntry : std::filesystem::directory_iterator(FolderOf(aPath), lError)) {
        if (IsDraftOf(lEntry.path().filename().string(), lName)) {
            unlink(lEntry.path().c_str());
        }
    }
}

void Files::Remove(const std::string& aPath)
{
    if (unlink(aPath.c_str()) != 0 && errno != ENOENT) {
        FailOn("remove", aPath, errno);
    }
}

std::string Files::MoveAside(const std::string& aPath, std::string_view aLabel)
{
    std::string lAside;
    for (int i = 1; lAside.empty() || Exists(lAside); ++i) {
        lAside = Format("{0}.{1}-{2}", aPath, aLabel, i);
    }
    if (std::rename(aPath.c_str(), lAside.c_str()) != 0) {
        FailOn("move", aPath, errno);
    }
    return lAside;
}

std::string Files::InDataDir(std::string_view aName)
{
    return Format("{0}/{1}", Device::Get().dataDir, aName);
}

} // namespace tumble
