#pragma once

#include "platform/base/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace tumble {

class Texture;

// The largest area of the reference picture's shape that fits the middle of a window, in whole pixels.
Rect Letterbox(Vec2 aWindowSize);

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

private:
    Display() = default;
    void Create(const std::string& aTitle, unsigned aFlags);

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

} // namespace tumble
