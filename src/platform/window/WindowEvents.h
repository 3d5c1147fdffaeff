#pragma once

#include <cstdint>
#include <string>
#include <vector>

union SDL_Event;

namespace tumble {

class Display;

// The name by which the input system knows a key of the window system: "leftArrow", "enter", "p", "f12".
std::string BindingNameOf(int aScancode);

// Passes on to the input system what happens in the window. The mouse is one finger.
class WindowEvents {
public:
    explicit WindowEvents(const Display& aDisplay) : m_Display(aDisplay) {}

    // Takes all that has happened since the last call.
    void Pump();
    void Handle(const SDL_Event& aEvent);

private:
    void HandleMouse(const SDL_Event& aEvent) const;
    void HandleFinger(const SDL_Event& aEvent);

    const Display& m_Display;
    // The window system's numbers of the fingers that are down; the input system knows them by their place here.
    std::vector<std::int64_t> m_listFingers;
};

} // namespace tumble
