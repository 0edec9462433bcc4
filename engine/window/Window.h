#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context, sized to the game's
// portrait screen and scaled down to fit the display. Owns SDL's video subsystem, the window and
// the context for its lifetime; one at a time.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

struct SDL_Window;

namespace engine {

class Window {
public:
    struct Options {
        std::string title = "game";
        int width = 750;  // the game's screen in pixels
        int height = 1334;
        bool hidden = false;  // headless screenshots draw into a window nobody sees
    };
    // Null (logged) when there is no display or no GL 3.3 core context.
    static std::unique_ptr<Window> Open(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    // The window's drawable in device pixels (what the renderer scales the frame into).
    void DrawableSize(int& width, int& height) const;

    // Reads every pending event: keys into Keyboard, mouse and touch to PointerInput, a close
    // request into closeRequested().
    void PumpEvents();
    bool closeRequested() const { return m_closeRequested; }
    // Shows the frame drawn since the last call.
    void Present();

    // A window point (SDL's coordinates) as a point of the game's screen.
    Vector2 ToScreen(float windowX, float windowY) const;

private:
    Window() = default;
    // Small pointer ids for touch fingers: a finger keeps its slot from down to up.
    int FingerSlot(long long fingerId, int kind);
    static constexpr long long kNoFinger = -1;
    std::vector<long long> m_fingers;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;  // SDL_GLContext
    bool m_videoInit = false;
    int m_width = 0, m_height = 0;
    bool m_closeRequested = false;
};

}  // namespace engine
