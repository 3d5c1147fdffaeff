#include "platform/window/MessageBox.h"

#include "platform/base/MutedStandardError.h"
#include "platform/window/DrawnBox.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

namespace tumble {
namespace {

pid_t sBoxOwner = 0;

void EndWithTheOwner()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != sBoxOwner) {
        _exit(EXIT_FAILURE);
    }
}

// SDL shows the box from a process of its own, which would stay on the desktop when a signal ends the program.
void LetTheBoxEndWithTheProgram()
{
    if (sBoxOwner == 0) {
        sBoxOwner = getpid();
        pthread_atfork(nullptr, nullptr, &EndWithTheOwner);
    }
}

bool StartVideo()
{
    const MutedStandardError lMuted;
    // SDL would turn Ctrl-C and SIGTERM into events that nobody reads while the box waits, and the box would stay.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Holds the video subsystem for a moment, on whichever driver SDL finds or is told to use.
class VideoForAMoment {
public:
    VideoForAMoment() : m_bStarted(StartVideo()) {}
    VideoForAMoment(const VideoForAMoment&) = delete;
    VideoForAMoment& operator=(const VideoForAMoment&) = delete;
    ~VideoForAMoment()
    {
        if (m_bStarted) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    // The drivers that draw nowhere, which SDL falls back on and the tests name, show no box either.
    bool IsSeen() const
    {
        const char* lDriver = m_bStarted ? SDL_GetCurrentVideoDriver() : nullptr;
        return lDriver != nullptr && std::string_view(lDriver) != "dummy" && std::string_view(lDriver) != "offscreen";
    }

private:
    bool m_bStarted;
};

} // namespace

bool ShowMessageBox(const std::string& aTitle, const std::string& aText, const std::string& aButton,
                    const std::string& aDesktopText)
{
    const VideoForAMoment lVideo;
    // SDL would find a desktop of its own for the box even under a driver that shows nothing.
    if (!lVideo.IsSeen()) {
        return false;
    }
    if (ShowDrawnBox(aTitle, aText, aButton)) {
        return true;
    }
    LetTheBoxEndWithTheProgram();
    const std::string& lText = aDesktopText.empty() ? aText : aDesktopText;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, aTitle.c_str(), lText.c_str(), nullptr) == 0;
}

} // namespace tumble
