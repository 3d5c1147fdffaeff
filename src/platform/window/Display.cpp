#include "platform/window/Display.h"

#include "platform/base/Log.h"
#include "platform/base/MutedStandardError.h"
#include "platform/graphics/Painter.h"
#include "platform/graphics/Texture.h"

#include <SDL.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <glm/common.hpp>
#include <link.h>
#include <utility>

namespace tumble {
namespace {

// The graphics driver that the first context brought in stays loaded until the process ends: closing and
// opening a display again (as the tests do) does not load it anew, and what it keeps for itself stays
// traceable to it.
void KeepLoadedLibraries()
{
    dl_iterate_phdr(
        [](dl_phdr_info* aInfo, size_t, void*) {
            if (aInfo->dlpi_name != nullptr && aInfo->dlpi_name[0] != '\0') {
                dlopen(aInfo->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnNoDisplay()
{
    const std::string_view lDriver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") == nullptr && (lDriver == "offscreen" || lDriver == "dummy");
}

std::function<void()>& OnLost()
{
    static std::function<void()> sOnLost;
    return sOnLost;
}

struct XDisplay;
using XIOErrorHandler = int (*)(XDisplay*);

// Xlib ends the program when it loses the connection to the display, and calls this first. What is left to do is
// done here, and then the program ends at once, as nothing of the window system can be used any more.
int OnDisplayLost(XDisplay* /*aDisplay*/)
{
    static bool sLost = false;
    if (!std::exchange(sLost, true)) {
        Log::Notice("the display is gone: the game ends");
        if (const std::function<void()> lOnLost = OnLost()) {
            Guarded("ending without a display", lOnLost);
        }
    }
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

// SDL brings in Xlib by itself, so its handler is looked up where SDL loaded it.
void CatchLostX11Display()
{
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") {
        return;
    }
    void* lXlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    const auto lSetHandler =
        lXlib ? reinterpret_cast<XIOErrorHandler (*)(XIOErrorHandler)>(dlsym(lXlib, "XSetIOErrorHandler")) : nullptr;
    if (lSetHandler) {
        lSetHandler(OnDisplayLost);
    } else {
        Log::Notice("a lost display would end the game without its last save");
    }
}

} // namespace

void Display::SetOnLost(std::function<void()> aOnLost)
{
    OnLost() = std::move(aOnLost);
}

Rect Letterbox(Vec2 aWindowSize)
{
    const float lScale = std::min(aWindowSize.x / kReferenceSize.x, aWindowSize.y / kReferenceSize.y);
    const Vec2 lSize = glm::max(glm::round(kReferenceSize * lScale), Vec2(1));
    const Vec2 lCorner = glm::floor((aWindowSize - lSize) / 2.0F);
    return Rect::Between(lCorner, lCorner + lSize);
}

std::vector<glm::ivec2> WindowSizesWithin(glm::ivec2 aRoom)
{
    // In eighths of the reference size.
    constexpr std::array kScales{8, 9, 10, 12, 14, 16, 18, 20, 24, 28, 32};
    const glm::ivec2 lReference(kReferenceSize);
    std::vector<glm::ivec2> lSizes{lReference};
    for (const int lScale : kScales) {
        const glm::ivec2 lSize = lReference * lScale / 8;
        if (lSize != lReference && lSize.x <= aRoom.x && lSize.y <= aRoom.y) {
            lSizes.push_back(lSize);
        }
    }
    return lSizes;
}

std::unique_ptr<Display> Display::OpenWindow(const std::string& aTitle)
{
    const MutedStandardError lMuted;
    std::unique_ptr<Display> lDisplay(new Display());
    // Fingers and the mouse are each read as themselves, and the click that brings the focus back counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Closing the window asks the game, which may want a word with the player first; a signal still quits.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackOnNoDisplay()) {
        Fail("there is no display to open a window on");
    }
    CatchLostX11Display();
    lDisplay->Create(aTitle, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    lDisplay->m_bSeen = true;
    SDL_SetWindowMinimumSize(lDisplay->m_Window, int(kReferenceSize.x / 2), int(kReferenceSize.y / 2));
    SDL_GL_SetSwapInterval(1);
    return lDisplay;
}

std::unique_ptr<Display> Display::OpenOffscreen()
{
    std::unique_ptr<Display> lDisplay(new Display());
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const int lResult = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (lResult != 0) {
        Fail(std::string("cannot draw without a display: ") + SDL_GetError());
    }
    lDisplay->Create("", SDL_WINDOW_HIDDEN);
    return lDisplay;
}

void Display::Create(const std::string& aTitle, unsigned aFlags)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr lChannel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(lChannel, 8);
    }
    m_Window = SDL_CreateWindow(aTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(kReferenceSize.x),
                                int(kReferenceSize.y), aFlags | SDL_WINDOW_OPENGL);
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context) {
        Fail(std::string("cannot start OpenGL ES 2: ") + SDL_GetError());
    }
    KeepLoadedLibraries();
}

void Display::SetIcon(const Texture& aIcon)
{
    std::vector<Pixel> lPixels = aIcon.ReadPixels();
    SDL_Surface* lSurface =
        SDL_CreateRGBSurfaceWithFormatFrom(lPixels.data(), aIcon.GetWidth(), aIcon.GetHeight(), 32,
                                           aIcon.GetWidth() * int(sizeof(Pixel)), SDL_PIXELFORMAT_ABGR8888);
    SDL_SetWindowIcon(m_Window, lSurface);
    SDL_FreeSurface(lSurface);
}

Display::~Display()
{
    if (m_Context) {
        SDL_GL_DeleteContext(m_Context);
    }
    if (m_Window) {
        SDL_DestroyWindow(m_Window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Display::GetSize() const
{
    int lWidth = 0;
    int lHeight = 0;
    SDL_GetWindowSize(m_Window, &lWidth, &lHeight);
    return {lWidth, lHeight};
}

Vec2 Display::ToReference(Vec2 aWindowPoint) const
{
    const Rect lPicture = Letterbox(GetSize());
    return (aWindowPoint - lPicture.Min()) / lPicture.Size() * kReferenceSize;
}

Rect Display::GetViewport() const
{
    int lWidth = 0;
    int lHeight = 0;
    SDL_GL_GetDrawableSize(m_Window, &lWidth, &lHeight);
    return Letterbox({lWidth, lHeight});
}

void Display::Swap()
{
    SDL_GL_SwapWindow(m_Window);
}

glm::ivec2 Display::GetRoom() const
{
    SDL_Rect lDesktop{};
    if (!m_bSeen || SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(m_Window), &lDesktop) != 0) {
        return kUnseenRoom;
    }
    // A window manager that has not framed the window yet has no frame to tell of.
    int lTop = 0;
    int lLeft = 0;
    int lBottom = 0;
    int lRight = 0;
    if (SDL_GetWindowBordersSize(m_Window, &lTop, &lLeft, &lBottom, &lRight) != 0) {
        lTop = lLeft = lBottom = lRight = 0;
    }
    return {lDesktop.w - lLeft - lRight, lDesktop.h - lTop - lBottom};
}

void Display::SetFullScreen(bool aFullScreen)
{
    if (m_bSeen && aFullScreen != IsFullScreen()) {
        SDL_SetWindowFullscreen(m_Window, aFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

bool Display::IsFullScreen() const
{
    return m_bSeen && (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Display::SetWindowSize(glm::ivec2 aSize)
{
    if (!m_bSeen) {
        return;
    }
    // A maximised window keeps its size on the desktop, and the picture would take the new one in a corner of it.
    if (!IsFullScreen() && (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MAXIMIZED) != 0) {
        SDL_RestoreWindow(m_Window);
    }
    SDL_SetWindowSize(m_Window, aSize.x, aSize.y);
    if (!IsFullScreen()) {
        const int lCentred = int(SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(m_Window)));
        SDL_SetWindowPosition(m_Window, lCentred, lCentred);
    }
}

} // namespace tumble
