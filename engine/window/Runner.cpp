#include "engine/window/Runner.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <memory>

#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIScreen.h"
#include "engine/window/Keyboard.h"
#include "engine/window/Window.h"

namespace engine {

namespace {

constexpr float kMaxFrameSeconds = 0.25f;

// Starts the renderer; stops it (while the window's context is still current) when it goes.
struct RendererScope {
    bool ok;
    RendererScope(const char* backend, const RunOptions& o) {
        // Every module that needs the screen size keeps its own copy; they all get the frame's.
        Platform::SetScreenSize(o.width, o.height);
        Camera::SetScreenSize(o.width, o.height);
        UIScreen::SetSize(o.width, o.height);
        ok = RenderSystem::Get().Start(backend, o.width, o.height);
        const Renderer* r = RenderSystem::Get().renderer();
        UIResources::SetPicturesShown(r && r->takesFrames());
    }
    ~RendererScope() {
        RenderSystem::Get().Stop();
        UIResources::SetPicturesShown(true);
    }
};

// A headless run keeps lockstep time for as long as it runs.
struct LockstepScope {
    LockstepScope() { Time::SetLockstep(true); }
    ~LockstepScope() { Time::SetLockstep(false); }
};

// Without vsync (a virtual display, some drivers) a window would spin as fast as it can draw; a
// target frame rate set by the game caps it, as it would on a phone.
void PaceToTargetFrameRate(std::chrono::steady_clock::time_point frameStart) {
    const int fps = Platform::TargetFrameRate();
    if (fps <= 0) return;
    std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                   std::chrono::duration<double>(1.0 / fps)));
}

bool Done(const RunOptions& o, int frame) { return (o.frames > 0 && frame >= o.frames) || Platform::QuitRequested(); }

int Finish(const RunOptions& o, bool ok) {
    if (!o.screenshotPath.empty() && !RenderSystem::Get().Screenshot(o.screenshotPath)) ok = false;
    return ok ? 0 : 1;
}

}  // namespace

int RunWindowed(const RunOptions& o) {
    Window::Options wo;
    wo.title = o.title;
    wo.width = o.width;
    wo.height = o.height;
    std::unique_ptr<Window> window = Window::Open(wo);
    if (!window) return 1;
    RendererScope renderer("gl", o);
    if (!renderer.ok) return 1;
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    float dt = 1.0f / 60;
    int frame = 0;
    while (!Done(o, frame)) {
        Keyboard::BeginFrame();
        window->PumpEvents();
        if (window->closeRequested()) break;
        if (o.onFrame) o.onFrame(frame);
        int dw = 0, dh = 0;
        window->DrawableSize(dw, dh);
        RenderSystem::Get().renderer()->SetOutputSize(dw, dh);
        FrameDriver::Get().Frame(dt);
        window->Present();
        ++frame;
        PaceToTargetFrameRate(last);
        Clock::time_point now = Clock::now();
        dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.0f, kMaxFrameSeconds);
        last = now;
    }
    return Finish(o, true);
}

int RunHeadless(const RunOptions& o) {
    std::unique_ptr<Window> window;
    if (!o.screenshotPath.empty()) {
        Window::Options wo;
        wo.title = o.title;
        wo.width = o.width;
        wo.height = o.height;
        wo.hidden = true;
        window = Window::Open(wo);
        if (!window) LogError("headless screenshot needs a display (run under Xvfb); drawing nothing");
    }
    // Without a picture to take, nothing is drawn, so nothing is gathered to draw either.
    RendererScope renderer(window ? "gl" : "none", o);
    LockstepScope lockstep;
    float dt = o.fixedFrameSeconds > 0 ? o.fixedFrameSeconds : 1.0f / 60;
    int frame = 0;
    while (!Done(o, frame)) {
        Keyboard::BeginFrame();
        if (window) window->PumpEvents();
        if (o.onFrame) o.onFrame(frame);
        FrameDriver::Get().Frame(dt);
        ++frame;
    }
    return Finish(o, renderer.ok && (window || o.screenshotPath.empty()));
}

}  // namespace engine
