#pragma once

#include "platform/base/Math.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace tumble {

class Texture;

// The largest area of the reference picture's shape that fits the middle of a window, in whole pixels.
Rect Letterbox(Vec2 aWindowSize);

// The window sizes of the picture's own shape that fit into aRoom, smallest first. The reference size comes first
// even where it does not fit, as it is the size that a window opens at.
std::vector<glm::ivec2> WindowSizesWithin(glm::ivec2 aRoom);

// A window, seen or not, with the drawing context that belongs to it.
class Display {
public:
    // Both fail with a message for the user.
    static std::unique_ptr<Display> OpenWindow(const std::string& aTitle);
    static std::unique_ptr<Display> OpenOffscreen();

    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    // In the window's own coordinates, which on a dense screen are not pixels.
    Vec2 GetSize() const;
    Vec2 ToReference(Vec2 aWindowPoint) const;
    // Where the picture goes, in pixels.
    Rect GetViewport() const;
    void Swap();
    void SetIcon(const Texture& aIcon);

    // The room that a window has on its desktop, its frame taken off. One that is not seen has no desktop, and is
    // given that of a common one.
    glm::ivec2 GetRoom() const;
    // Full screen takes the desktop's own size. A display that is not seen does neither.
    void SetFullScreen(bool aFullScreen);
    bool IsFullScreen() const;
    // The size as a window, in the middle of its desktop. In full screen it is kept for when it is a window again.
    void SetWindowSize(glm::ivec2 aSize);

    static constexpr glm::ivec2 kUnseenRoom{1920, 1080};

    // Called once when the display is lost, as when its server ends or the desktop kills the window; then the
    // program ends, as it must without a display.
    static void SetOnLost(std::function<void()> aOnLost);

private:
    Display() = default;
    void Create(const std::string& aTitle, unsigned aFlags);

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_bSeen = false;
};

} // namespace tumble
