#pragma once
// The headless backend: takes every frame and draws nothing. Tests and headless runs use it.
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    const char* name() const override { return "null"; }
    bool Start(int width, int height) override;
    void Draw(const RenderFrame& frame) override;
    // A null frame has no pixels: logs and answers false.
    bool Screenshot(const std::string& path) override;
};

}  // namespace engine
