/*
 * Runs the active backend from a render-phase hook. Start looks up a factory, creates the backend
 * and installs the hook; RenderNow then collects a frame, counts it and hands it over, or only
 * lays out the canvas when the backend takes no frames. Start calls Stop first, so a restart never
 * leaves two hooks installed.
 */
#include "engine/render/RenderSystem.h"

#include "engine/app/FrameDriver.h"
#include "engine/log/Log.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneCollector.h"
#include "engine/ui/UISystem.h"

namespace engine {

RenderSystem& RenderSystem::Get() {
    static RenderSystem system;
    return system;
}

RenderSystem::RenderSystem() {
    RegisterBackend("null", [] { return std::make_unique<NullRenderer>(); });
    RegisterBackend("none", [] { return std::make_unique<NullRenderer>(false); });
    RegisterBackend("gl", [] { return std::make_unique<GLRenderer>(); });
    SetCanvasSource(nullptr);
}

void RenderSystem::SetCanvasSource(CanvasSource source) {
    // Filling in the default here, also for the constructor's null, lets Collect call the source
    // without checking it.
    if (!source) source = [] { return &UISystem::Get().BuildDrawList(); };
    m_canvasSource = std::move(source);
}

void RenderSystem::RegisterBackend(std::string name, Factory factory) { m_factories[std::move(name)] = std::move(factory); }

bool RenderSystem::HasBackend(std::string_view name) const { return m_factories.find(name) != m_factories.end(); }

bool RenderSystem::Start(std::string_view backend, int width, int height) {
    Stop();
    // A side of 0 or less becomes 1, so 0 x 720 starts as 1 x 720.
    m_width = width > 0 ? width : 1;
    m_height = height > 0 ? height : 1;
    bool ok = false;
    if (auto it = m_factories.find(backend); it != m_factories.end()) {
        m_renderer = it->second();
        // A factory may return null; that counts as a failed start.
        ok = m_renderer && m_renderer->Start(m_width, m_height);
        if (!ok) LogError("renderer '" + std::string(backend) + "' could not start; drawing nothing");
    } else {
        LogError("no renderer named '" + std::string(backend) + "'; drawing nothing");
    }
    if (!ok) {
        // Replaces a backend that failed to start, so the hook below has a renderer to call in
        // either case.
        m_renderer = std::make_unique<NullRenderer>();
        m_renderer->Start(m_width, m_height);
    }
    m_stats = {};
    m_hook = FrameDriver::Get().AddHook(FramePhase::Render, [this] { RenderNow(); });
    return ok;
}

void RenderSystem::Stop() {
    if (m_hook) FrameDriver::Get().RemoveHook(m_hook);
    // Zero stands for no hook, so a second Stop removes nothing.
    m_hook = 0;
    m_renderer.reset();
}

RenderFrame RenderSystem::Collect() const {
    RenderFrame frame = SceneCollector::Collect(m_width, m_height);
    frame.canvas = m_canvasSource();
    return frame;
}

void RenderSystem::RenderNow() {
    if (!m_renderer) return;
    // Taken before m_stats is overwritten below, so the count runs on from one frame to the next
    // until Start resets it.
    long frames = m_stats.frames + 1;
    if (!drawsFrames()) {
        // Positions and sizes that layouts decide are read by game logic (buttons pressed by name,
        // raycasts), so the canvas is still laid out; nothing is drawn, so nothing else is built.
        UISystem::Get().Layout();
        m_stats = {};
        m_stats.frames = frames;
        return;
    }
    RenderFrame frame = Collect();
    m_stats = SceneCollector::Count(frame);
    m_stats.frames = frames;
    m_renderer->Draw(frame);
    // Read after Draw, because the backend reports the calls of the frame it drew last.
    m_stats.drawCalls = m_renderer->drawCalls();
}

bool RenderSystem::Screenshot(const std::string& path) {
    if (!m_renderer) {
        LogWarning("screenshot '" + path + "' not written: no renderer is running");
        return false;
    }
    return m_renderer->Screenshot(path, drawsFrames() ? Collect() : RenderFrame{});
}

}  // namespace engine
