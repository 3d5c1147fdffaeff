/*
 * Draws the stage through a Painter into a batch and has the pipeline render it, into the window
 * or into an offscreen picture that is read back. Present and Capture both call StartDevice first,
 * because the graphics objects need a display, and then share Draw. The device lives across
 * frames, so its atlas keeps its contents until Draw trims or clears it.
 */
#include "platform/graphics/Renderer.h"

#include "platform/graphics/Stage.h"
#include "platform/graphics/render/Batch.h"
#include "platform/graphics/render/Pipeline.h"
#include "platform/objects/Scenes.h"
#include "platform/window/Display.h"

#include <GLES2/gl2.h>

namespace tumble {
namespace {

// While it lives, drawing goes into a picture of its own instead of the window.
class OffscreenTarget {
public:
    static constexpr int kWidth = int(kReferenceSize.x);
    static constexpr int kHeight = int(kReferenceSize.y);

    OffscreenTarget()
    {
        glGenTextures(1, &m_nTexture);
        glBindTexture(GL_TEXTURE_2D, m_nTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &m_nFrameBuffer);
        // Stays bound after the constructor, which is what sends later drawing here.
        glBindFramebuffer(GL_FRAMEBUFFER, m_nFrameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_nTexture, 0);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget()
    {
        // Deleting the bound framebuffer makes GL fall back to the default one, so drawing returns
        // to the window.
        glDeleteFramebuffers(1, &m_nFrameBuffer);
        glDeleteTextures(1, &m_nTexture);
    }

    // Reads whichever framebuffer is bound, so it must run while a target lives.
    static Texture Read()
    {
        std::vector<Pixel> lPixels(std::size_t(kWidth) * kHeight);
        // The driver counts rows from the bottom.
        for (int lRow = 0; lRow < kHeight; ++lRow) {
            // The picture's row 0 is GL's row 639.
            glReadPixels(0, kHeight - 1 - lRow, kWidth, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                         &lPixels[std::size_t(lRow) * kWidth]);
        }
        return {kWidth, kHeight, std::move(lPixels)};
    }

private:
    GLuint m_nTexture = 0;
    GLuint m_nFrameBuffer = 0;
};

} // namespace

struct Renderer::Device {
    Pipeline pipeline;
    Atlas atlas;
    // Built from the atlas, so it has to be declared after it.
    Batch batch{atlas};
};

Renderer::Renderer() = default;

// Defined here, where Device and Display are complete types, as unique_ptr needs to delete them.
// Members go in reverse order, so the device goes before the display.
Renderer::~Renderer() = default;

Display& Renderer::OpenWindow(const std::string& aTitle)
{
    // The device goes first, while the display that its graphics objects were made on still
    // exists.
    m_Device.reset();
    m_Display.reset();
    m_Display = Display::OpenWindow(aTitle);
    StartDevice();
    return *m_Display;
}

void Renderer::StartDevice()
{
    if (!m_Display) {
        m_Display = Display::OpenOffscreen();
    }
    if (!m_Device) {
        m_Device = std::make_unique<Device>();
    }
}

void Renderer::Present()
{
    StartDevice();
    Draw(m_Display->GetViewport());
    m_Display->Swap();
}

std::vector<glm::ivec2> Renderer::GetWindowSizes() const
{
    return WindowSizesWithin(m_Display ? m_Display->GetRoom() : Display::kUnseenRoom);
}

void Renderer::SetFullScreen(bool aFullScreen)
{
    if (m_Display) {
        m_Display->SetFullScreen(aFullScreen);
    }
}

void Renderer::SetWindowSize(glm::ivec2 aSize)
{
    if (m_Display) {
        m_Display->SetWindowSize(aSize);
    }
}

Texture Renderer::Capture()
{
    StartDevice();
    const OffscreenTarget lTarget;
    Draw(kWholePicture);
    // The pixels are read before lTarget is destroyed at the end of the scope.
    return OffscreenTarget::Read();
}

void Renderer::Draw(const Rect& aViewport)
{
    // A new scene starts with an empty atlas. Clearing and trimming come before the batch begins,
    // while no quad of this picture has been added.
    if (m_strScene != Scenes::GetActiveName()) {
        m_strScene = Scenes::GetActiveName();
        m_Device->atlas.Clear();
    }
    m_Device->atlas.Trim();

    // A viewport 1440 wide gives 1.5 pixels to the reference unit.
    const float lPixelScale = aViewport.w / kReferenceSize.x;
    m_Device->batch.Begin(lPixelScale);
    Painter lPainter(m_Device->batch, lPixelScale);
    Stage::Get().Draw(lPainter);
    m_Device->pipeline.Draw(m_Device->batch, aViewport);
    m_nDrawCalls = int(m_Device->batch.GetRuns().size());
}

} // namespace tumble
