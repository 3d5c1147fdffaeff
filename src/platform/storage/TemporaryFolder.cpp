/*
 * Makes a uniquely named folder, with mkdtemp filling in the stored path in place, and deletes it
 * on destruction, where a failure goes unreported.
 */
#include "platform/storage/TemporaryFolder.h"

#include "platform/base/Log.h"

#include <cstdlib>
#include <filesystem>

namespace tumble {

TemporaryFolder::TemporaryFolder() : m_strPath(std::filesystem::temp_directory_path() / "tumbleborn-XXXXXX")
{
    if (!mkdtemp(m_strPath.data())) {
        Fail("cannot make the temporary folder " + m_strPath);
    }
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code lIgnored;
    std::filesystem::remove_all(m_strPath, lIgnored);
}

} // namespace tumble
