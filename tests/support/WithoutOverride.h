#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace tumble {

// Root reads and writes a file whatever its permission bits say. While this lives, the bits count for root as for
// anybody; for anybody else nothing changes.
class WithoutOverride {
public:
    WithoutOverride()
    {
        syscall(SYS_capget, &m_Header, m_Saved.data());
        std::array<__user_cap_data_struct, 2> lLowered = m_Saved;
        lLowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &m_Header, lLowered.data());
    }
    WithoutOverride(const WithoutOverride&) = delete;
    WithoutOverride& operator=(const WithoutOverride&) = delete;
    ~WithoutOverride() { syscall(SYS_capset, &m_Header, m_Saved.data()); }

private:
    __user_cap_header_struct m_Header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> m_Saved{};
};

} // namespace tumble
