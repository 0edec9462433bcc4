#pragma once
// The backends that draw nothing. "null" is still handed every frame, so tests can see what would
// be drawn; "none", which headless runs use, is handed none, so nothing is gathered for it.
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(bool takesFrames = true) : m_takesFrames(takesFrames) {}
    const char* name() const override { return m_takesFrames ? "null" : "none"; }
    bool takesFrames() const override { return m_takesFrames; }
    bool Start(int width, int height) override;
    void Draw(const RenderFrame& frame) override;
    // A null frame has no pixels: logs and answers false.
    bool Screenshot(const std::string& path, const RenderFrame& again) override;

private:
    bool m_takesFrames;
};

}  // namespace engine
