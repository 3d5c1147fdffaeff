#pragma once

#include "platform/base/Math.h"

namespace tumble {

class Batch;

// The shaders and buffers with which the driver draws a batch. They go with the driver's context.
class Pipeline {
public:
    Pipeline();

    // Blacks out the bound frame buffer and draws into aViewport, in pixels from its bottom left.
    void Draw(const Batch& aBatch, const Rect& aViewport) const;

private:
    // Lamps are worked out for every pixel, so what no lamp reaches is drawn by a shader without them.
    unsigned m_nPlainProgram = 0;
    unsigned m_nLampProgram = 0;
};

} // namespace tumble
