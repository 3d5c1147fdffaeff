#include "platform/base/Device.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>

namespace tumble {
namespace {

std::string UserDataDir()
{
    const std::unique_ptr<char, decltype(&SDL_free)> lPath(SDL_GetPrefPath("", "Tumbleborn"), SDL_free);
    if (!lPath) {
        Fail(std::string("cannot find the user's data folder (") + SDL_GetError() + "); name one with --data-dir");
    }
    return lPath.get();
}

std::string LoginName()
{
    const passwd* lUser = getpwuid(getuid());
    return lUser ? lUser->pw_name : "player";
}

// Only an attempt shows whether a folder can be written: its permissions do not tell of a read-only disk.
bool IsWritable(const std::string& aFolder)
{
    std::string lProbe = aFolder + "/.probe-XXXXXX";
    const int lFile = mkstemp(lProbe.data());
    if (lFile >= 0) {
        close(lFile);
        unlink(lProbe.c_str());
    }
    return lFile >= 0;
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
    if (!IsWritable(dataDir)) {
        Fail("cannot write in the data folder " + dataDir + "; name another with --data-dir");
    }
    account = account.empty() ? LoginName() : account;
    servicesFile = servicesFile.empty() ? dataDir + "/Services.sqlite" : servicesFile;
}

} // namespace tumble
