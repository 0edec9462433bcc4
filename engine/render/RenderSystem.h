#pragma once
// The one place that draws: owns the active backend, gathers each frame from the scene (camera,
// light, mesh renderers, particles, trails) and the canvas, and hands it to the backend in the
// frame driver's render phase. Backends are picked by name at start-up; "null" (draws nothing but
// is handed every frame), "none" (headless runs: nothing is gathered, the canvas is only laid out)
// and "gl" (OpenGL 3.3 core) are registered from the start.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class RenderSystem {
public:
    static RenderSystem& Get();

    using Factory = std::function<std::unique_ptr<Renderer>()>;
    // A name registered again replaces the factory.
    void RegisterBackend(std::string name, Factory factory);
    bool HasBackend(std::string_view name) const;

    // Creates and starts the named backend for frames of width x height pixels, and draws in the
    // render phase of every frame from then on. An unknown backend, or one that cannot start,
    // logs and falls back to "null"; the answer is then false.
    bool Start(std::string_view backend, int width, int height);
    // Stops drawing and destroys the backend (call while its GL context is still current).
    void Stop();
    Renderer* renderer() const { return m_renderer.get(); }
    // False while a backend that takes no frames runs (a headless run without a picture to take):
    // then nothing the world shows is ever drawn, and effects and labels that only feed the picture
    // skip their per-frame work. True otherwise, also before any backend starts.
    bool drawsFrames() const { return !m_renderer || m_renderer->takesFrames(); }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Where the canvas comes from: asked once per frame, after the world is gathered; may answer
    // null (no canvas). By default it is the UI system's draw list (UISystem::BuildDrawList, which
    // also lays the canvases out); an empty source puts that default back.
    using CanvasSource = std::function<const UIDrawList*()>;
    void SetCanvasSource(CanvasSource source);

    // Gathers the frame and draws it (the render phase calls this).
    void RenderNow();
    // The frame as it would be drawn now, without drawing it.
    RenderFrame Collect() const;
    // Counts of the last frame drawn.
    const RenderStats& stats() const { return m_stats; }
    // A PNG of the last frame drawn; false (logged) without a backend that has pixels.
    bool Screenshot(const std::string& path);

private:
    RenderSystem();
    std::map<std::string, Factory, std::less<>> m_factories;
    std::unique_ptr<Renderer> m_renderer;
    CanvasSource m_canvasSource;
    RenderStats m_stats;
    int m_width = 0, m_height = 0;
    int m_hook = 0;
};

}  // namespace engine
