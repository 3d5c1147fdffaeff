#include "platform/base/Device.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace tumble {
namespace {

constexpr const char* kFolderName = "Tumbleborn";

std::string UserDataDir()
{
    const std::unique_ptr<char, decltype(&SDL_free)> lPath(SDL_GetPrefPath("", kFolderName), SDL_free);
    if (lPath) {
        return lPath.get();
    }
    // The folder could not be made where SDL looks for the user's data; trying it again there tells why.
    if (const char* lData = std::getenv("XDG_DATA_HOME")) {
        return std::string(lData) + "/" + kFolderName;
    }
    if (const char* lHome = std::getenv("HOME")) {
        return std::string(lHome) + "/.local/share/" + kFolderName;
    }
    throw DataFolderError(
        std::string("cannot find the user's data folder (") + SDL_GetError() + "); name one with --data-dir", "", 0);
}

std::string LoginName()
{
    const passwd* lUser = getpwuid(getuid());
    return lUser ? lUser->pw_name : "player";
}

// Only an attempt shows whether a folder can be written: its permissions do not tell of a read-only disk. Answers
// the errno of the failure, 0 when it could be.
int TryToWrite(const std::string& aFolder)
{
    std::string lProbe = aFolder + "/.probe-XXXXXX";
    const int lFile = mkstemp(lProbe.data());
    if (lFile < 0) {
        return errno;
    }
    close(lFile);
    unlink(lProbe.c_str());
    return 0;
}

} // namespace

Device& Device::Get()
{
    static Device sDevice;
    return sDevice;
}

std::string Device::UserLanguage()
{
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> lLocales(SDL_GetPreferredLocales(), SDL_free);
    return lLocales && lLocales->language ? lLocales->language : "en";
}

void Device::Prepare()
{
    dataDir = dataDir.empty() ? UserDataDir() : dataDir;
    while (dataDir.size() > 1 && dataDir.back() == '/') {
        dataDir.pop_back();
    }
    std::error_code lIgnored;
    std::filesystem::create_directories(dataDir, lIgnored);
    if (const int lError = TryToWrite(dataDir); lError != 0) {
        throw DataFolderError("cannot write in the data folder " + dataDir + "; name another with --data-dir", dataDir,
                              lError);
    }
    account = account.empty() ? LoginName() : account;
    servicesFile = servicesFile.empty() ? dataDir + "/Services.sqlite" : servicesFile;
}

} // namespace tumble
