#pragma once

#include <string>

namespace tumble {

// A new, empty folder that is removed with all in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& GetPath() const { return m_strPath; }

private:
    std::string m_strPath;
};

} // namespace tumble
