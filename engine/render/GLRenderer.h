#pragma once
// The OpenGL 3.3 core backend. Draws each frame into its own framebuffer of the logical size
// (which is what Screenshot reads), then scales it into the window's drawable. Meshes and pictures
// are uploaded on first use and cached by pointer until their owner lets them go. Needs the GL
// context current from Start to destruction.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class GLRenderer : public Renderer {
public:
    GLRenderer();
    ~GLRenderer() override;
    const char* name() const override { return "gl"; }
    bool Start(int width, int height) override;
    void Draw(const RenderFrame& frame) override;
    void SetOutputSize(int width, int height) override;
    int drawCalls() const override;
    bool Screenshot(const std::string& path) override;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
