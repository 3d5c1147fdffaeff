#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace tumble {

// A small memory disk, mounted while this lives, to be filled up or made read-only. Mounting takes root; without it,
// IsMounted says so and the folder is a plain one.
class MemoryDisk {
public:
    // What a test that needs a memory disk says when it cannot have one.
    static constexpr const char* kNeedsRoot = "no memory disk could be mounted: that takes root";

    // At aPath, which it makes; with no path, at a folder of its own under /tmp, which goes with it.
    explicit MemoryDisk(const std::string& aSize, std::string aPath = {}) : m_bOwnFolder(aPath.empty())
    {
        if (m_bOwnFolder) {
            std::string lTemplate = "/tmp/tumbleborn-disk-XXXXXX";
            m_strPath = mkdtemp(lTemplate.data()) ? lTemplate : "";
        } else if (mkdir(aPath.c_str(), 0700) == 0) {
            m_strPath = std::move(aPath);
        }
        m_bMounted =
            !m_strPath.empty() && mount("tumbleborn", m_strPath.c_str(), "tmpfs", 0, ("size=" + aSize).c_str()) == 0;
    }
    MemoryDisk(const MemoryDisk&) = delete;
    MemoryDisk& operator=(const MemoryDisk&) = delete;
    ~MemoryDisk()
    {
        if (m_bMounted) {
            umount2(m_strPath.c_str(), MNT_DETACH);
        } else if (m_bOwnFolder && !m_strPath.empty()) {
            std::system(("rm -rf '" + m_strPath + "'").c_str());
        }
        if (m_bOwnFolder && !m_strPath.empty()) {
            rmdir(m_strPath.c_str());
        }
    }

    const std::string& GetPath() const { return m_strPath; }
    bool IsMounted() const { return m_bMounted; }

    void Fill() const
    {
        const int lFiller = open(Filler().c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string lBlock(4096, 'x');
        while (write(lFiller, lBlock.data(), lBlock.size()) > 0) {
        }
        close(lFiller);
    }
    void Empty() const { unlink(Filler().c_str()); }
    void MakeReadOnly() const { mount(nullptr, m_strPath.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr); }
    void MakeWritable() const { mount(nullptr, m_strPath.c_str(), nullptr, MS_REMOUNT, nullptr); }

private:
    std::string Filler() const { return m_strPath + "/filler"; }

    std::string m_strPath;
    bool m_bOwnFolder;
    bool m_bMounted = false;
};

} // namespace tumble
