#pragma once
// The main loops: in a window (wall-clock frames, events, presenting) or headless (frames of a
// fixed length as fast as the CPU allows). Each frame reads input, runs
// engine::FrameDriver::Get().Frame(dt) (whose render phase draws) and presents.
#include <functional>
#include <string>

namespace engine {

struct RunOptions {
    int frames = 0;                         // 0: until quit (window closed or Platform::RequestQuit)
    float fixedFrameSeconds = 1.0f / 60;    // frame length when headless
    std::string screenshotPath;             // when set, a PNG of the last frame is written there
    std::function<void(int frame)> onFrame; // at the start of each frame, after input was read
    std::string title = "game";
    int width = 750;                        // the game's screen in pixels
    int height = 1334;
};

// Returns 0, or 1 when the window or renderer could not start or the screenshot was not written.
int RunWindowed(const RunOptions& options);
// Draws nothing and gathers nothing to draw (the "none" renderer; the canvas is still laid out),
// unless a screenshot is wanted: then into a hidden window (which needs a display, such as Xvfb).
int RunHeadless(const RunOptions& options);

}  // namespace engine
