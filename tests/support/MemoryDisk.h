#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace tumble {

// A small memory disk, mounted while this lives, to be filled up or made read-only. Root mounts it where it stands;
// anybody else, who may not, first takes a user and mount namespace of its own, where the kernel lets any user have
// one, and the disk is seen by this process and the programs it starts. Without either, GetTrouble says what the
// machine lacks and the folder is a plain one.
class MemoryDisk {
public:
    // At aPath, which it makes; with no path, at a folder of its own under /tmp, which goes with it.
    explicit MemoryDisk(const std::string& aSize, std::string aPath = {}) : m_bOwnFolder(aPath.empty())
    {
        if (m_bOwnFolder) {
            std::string lTemplate = "/tmp/tumbleborn-disk-XXXXXX";
            m_strPath = mkdtemp(lTemplate.data()) ? lTemplate : "";
        } else if (mkdir(aPath.c_str(), 0700) == 0) {
            m_strPath = std::move(aPath);
        }
        if (m_strPath.empty()) {
            m_strTrouble = "no memory disk could be mounted: its folder could not be made";
            return;
        }
        m_bMounted = Mount(aSize);
    }
    MemoryDisk(const MemoryDisk&) = delete;
    MemoryDisk& operator=(const MemoryDisk&) = delete;
    ~MemoryDisk()
    {
        if (m_bMounted) {
            umount2(m_strPath.c_str(), MNT_DETACH);
        }
        if (m_bOwnFolder && !m_strPath.empty()) {
            std::error_code lError;
            std::filesystem::remove_all(m_strPath, lError);
        }
    }

    const std::string& GetPath() const { return m_strPath; }
    bool IsMounted() const { return m_bMounted; }
    // Why there is no disk, for a test that needs one to say.
    const std::string& GetTrouble() const { return m_strTrouble; }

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
    bool Mount(const std::string& aSize)
    {
        const auto lMount = [&] {
            return mount("tumbleborn", m_strPath.c_str(), "tmpfs", 0, ("size=" + aSize).c_str()) == 0;
        };
        if (lMount()) {
            return true;
        }
        if (errno != EPERM || InMountsOfOurOwn()) {
            m_strTrouble = std::string("no memory disk could be mounted: ") + std::strerror(errno);
            return false;
        }
        if (!EnterMountsOfOurOwn()) {
            m_strTrouble =
                "no memory disk could be mounted: that takes root, or a user and mount namespace of its own, and " +
                WhyNoNamespace(errno);
            return false;
        }
        if (!lMount()) {
            m_strTrouble = std::string("no memory disk could be mounted, not even in a user and mount namespace of "
                                       "its own: ") +
                           std::strerror(errno);
            return false;
        }
        return true;
    }

    static std::string WhyNoNamespace(int aError)
    {
        switch (aError) {
        case ENOSPC:
            return "this kernel allows no more user namespaces (user.max_user_namespaces)";
        case EPERM:
            return "this kernel lets no ordinary user have one";
        case EINVAL:
            return "this process already runs threads, and a process with threads cannot take one";
        default:
            return std::string("this kernel refused it: ") + std::strerror(aError);
        }
    }

    static bool& InMountsOfOurOwn()
    {
        static bool sEntered = false;
        return sEntered;
    }

    // The user stays who it is, over the files it had; of the rights that the namespace gives it, it keeps only
    // the one to mount, so that it may not read or write what it could not before. A process with threads cannot
    // take a user namespace, so this comes before any test starts one.
    static bool EnterMountsOfOurOwn()
    {
        const uid_t lUser = getuid();
        const gid_t lGroup = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            return false;
        }
        InMountsOfOurOwn() = true;
        const auto lWrite = [](const char* aPath, const std::string& aText) {
            std::ofstream lFile(aPath);
            return static_cast<bool>(lFile << aText << std::flush);
        };
        if (!lWrite("/proc/self/setgroups", "deny") ||
            !lWrite("/proc/self/uid_map", std::to_string(lUser) + ' ' + std::to_string(lUser) + " 1") ||
            !lWrite("/proc/self/gid_map", std::to_string(lGroup) + ' ' + std::to_string(lGroup) + " 1")) {
            return false;
        }
        __user_cap_header_struct lHeader{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct lRights[_LINUX_CAPABILITY_U32S_3]{};
        lRights[0].effective = lRights[0].permitted = 1U << CAP_SYS_ADMIN;
        return syscall(SYS_capset, &lHeader, lRights) == 0 &&
               mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }

    std::string Filler() const { return m_strPath + "/filler"; }

    std::string m_strPath;
    std::string m_strTrouble;
    bool m_bOwnFolder;
    bool m_bMounted = false;
};

} // namespace tumble
