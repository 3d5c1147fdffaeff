#include "platform/window/MessageBox.h"

#include "platform/base/MutedStandardError.h"

#include <SDL.h>

#include <string_view>

namespace tumble {
namespace {

bool StartVideo()
{
    const MutedStandardError lMuted;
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

bool ShowMessageBox(const std::string& aTitle, const std::string& aText)
{
    const VideoForAMoment lVideo;
    // SDL would find a desktop of its own for the box even under a driver that shows nothing.
    return lVideo.IsSeen() &&
           SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, aTitle.c_str(), aText.c_str(), nullptr) == 0;
}

} // namespace tumble
