#pragma once

#include "platform/online/ServicesFile.h"

namespace tumble {

// Another program's hold on the services file, for as long as this lasts. Meanwhile a request waits aLockWaitMs for
// it to let go: by default not at all, so that each one fails at once.
class HeldFile {
public:
    explicit HeldFile(const std::string& aPath, int aLockWaitMs = 0) : m_Holder(aPath)
    {
        m_Holder.Run("BEGIN EXCLUSIVE");
        ServicesFile::SetLockWait(aLockWaitMs);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile() { ServicesFile::SetLockWait(ServicesFile::kLockWaitMs); }

private:
    Database m_Holder;
};

} // namespace tumble
