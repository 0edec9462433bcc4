#pragma once
// A drawing backend. The render system owns exactly one, picked by name at start-up (see
// RenderSystem); callers never name a graphics API. Backends that draw need a current GL context
// made by the window module before Start.
#include <string>

#include "engine/render/RenderFrame.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual const char* name() const = 0;

    // Prepares to draw frames of width x height pixels; false (logged) when it cannot.
    virtual bool Start(int width, int height) = 0;
    // False for a backend that needs no frames: the render system then gathers nothing for it
    // (no meshes, effects or canvas triangles) and only lays the canvas out, which game logic reads.
    virtual bool takesFrames() const { return true; }
    // Draws one frame: the world pass (when the frame has a camera), then the canvas.
    virtual void Draw(const RenderFrame& frame) = 0;
    // The size of what the frame is shown on (the window's drawable); the frame is scaled to fit.
    virtual void SetOutputSize(int width, int height) {
        (void)width;
        (void)height;
    }
    // Draw calls the last frame took (instanced and merged batches count once); 0 for backends that
    // draw nothing.
    virtual int drawCalls() const { return 0; }
    // Writes the last drawn frame as a PNG; false (logged) when there is none or writing failed.
    // again is the same scene gathered anew: a backend that drew the last frame straight into the
    // window, whose pixels a swap may have let go, draws it once more off screen to read it.
    virtual bool Screenshot(const std::string& path, const RenderFrame& again) = 0;
};

}  // namespace engine
