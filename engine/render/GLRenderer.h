#pragma once
// The OpenGL 3.3 core backend. Draws each frame straight into the window when the window's
// drawable has the frame's size and a depth buffer as fine as its own; otherwise into its own
// framebuffer of the logical size, then scaled into the window's drawable. Screenshot reads its
// own framebuffer (drawing the frame there again when the last one went to the window). Meshes and pictures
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
    bool Screenshot(const std::string& path, const RenderFrame& again) override;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
