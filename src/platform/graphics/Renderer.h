#pragma once

#include "platform/graphics/Texture.h"
#include "platform/objects/World.h"

#include <glm/vec2.hpp>

#include <vector>

namespace tumble {

class Display;

// Turns the stage into pixels, in a window or without one. It touches the graphics driver only when it first draws.
class Renderer : public System {
public:
    static Renderer& Get() { return World::Use<Renderer>(); }

    Renderer();
    ~Renderer() override;

    // Before anything is drawn. Fails when there is no display.
    Display& OpenWindow(const std::string& aTitle);
    // Draws into the window, as large as it fits, with bars around.
    void Present();

    // The sizes that a window may take on its desktop, the reference size first. Before there is a window, those of
    // a common desktop.
    std::vector<glm::ivec2> GetWindowSizes() const;
    // Both do nothing until a window is open.
    void SetFullScreen(bool aFullScreen);
    void SetWindowSize(glm::ivec2 aSize);

    // The picture as it is now, 960 by 640.
    Texture Capture();
    // Throws when the file cannot be written.
    void SaveScreenshot(const std::string& aFile) { Capture().SavePng(aFile); }
    // Of the last picture drawn.
    int GetDrawCalls() const { return m_nDrawCalls; }

private:
    struct Device;

    void StartDevice();
    void Draw(const Rect& aViewport);

    std::unique_ptr<Display> m_Display;
    std::unique_ptr<Device> m_Device;
    std::string m_strScene;
    int m_nDrawCalls = 0;
};

} // namespace tumble
