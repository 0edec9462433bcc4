/*
 * Opens an SDL window with an OpenGL 3.3 core context, turns SDL events into key, text and pointer
 * input, and swaps finished frames onto the screen. Open binds the SDL calls first and records
 * each resource in the window object as it gets it, which tells the destructor what to release.
 * PumpEvents drains the event queue: game keys go to Keyboard, text and editing keys to
 * EventSystem, and mouse and touch to PointerInput, after ToScreen has mapped their positions to
 * the game's screen. FingerSlot remembers the touching fingers between calls, so a finger keeps
 * its pointer id until it lifts.
 */
#include "engine/window/Window.h"

#include "engine/ui/EventSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/platform/SharedLibrary.h"
#include "engine/window/Keyboard.h"
#include "engine/window/PointerInput.h"

namespace engine {

namespace {

// The SDL calls the window makes, bound when the first window opens: a headless run never loads
// SDL and the display, input and sound libraries behind it.
#define ENGINE_WINDOW_CALLS(X)                                                                          \
    X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_GetError) X(SDL_GL_SetAttribute)                   \
    X(SDL_GetDisplayUsableBounds) X(SDL_CreateWindow) X(SDL_DestroyWindow) X(SDL_GL_CreateContext)     \
    X(SDL_GL_DeleteContext) X(SDL_GL_MakeCurrent) X(SDL_GL_SetSwapInterval) X(SDL_GL_GetDrawableSize) \
    X(SDL_GL_SwapWindow) X(SDL_GetWindowSize) X(SDL_IsTextInputActive) X(SDL_StartTextInput)           \
    X(SDL_StopTextInput) X(SDL_PollEvent)

ENGINE_CALL_TABLE(WindowApi, ENGINE_WINDOW_CALLS);

// Null (logged once) when SDL or one of its calls is missing.
const WindowApi* LoadSdl() { return SharedLibrary::LoadCalls<WindowApi>(SharedLibrary::kSdl, "no window opens"); }

// Only called while a window is open, so the calls are bound.
const WindowApi& Sdl() { return *LoadSdl(); }

// Leaves key unset when it returns false, so callers read key only after a true result.
bool KeyOf(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_UP: key = Key::Up; return true;
        case SDLK_DOWN: key = Key::Down; return true;
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        case SDLK_w: key = Key::W; return true;
        case SDLK_a: key = Key::A; return true;
        case SDLK_s: key = Key::S; return true;
        case SDLK_d: key = Key::D; return true;
        case SDLK_SPACE: key = Key::Space; return true;
        case SDLK_ESCAPE: key = Key::Escape; return true;
        default: return false;
    }
}

// The largest scale at most 1 that fits the game's screen into the display's usable area.
float FitScale(int width, int height) {
    SDL_Rect usable;
    // Asks about the first display; without a usable answer the window opens at the game's full
    // size.
    if (Sdl().SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return 1;
    // Leave room for the title bar.
    float s = std::min(static_cast<float>(usable.w) / width, static_cast<float>(usable.h) * 0.94f / height);
    // A 750 by 1334 game on a usable area of 1920 by 1040 gets min(2.56, 0.73), so about 0.73 and
    // a window of 549 by 977.
    return std::clamp(s, 0.1f, 1.0f);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Options& options) {
    if (!LoadSdl()) {
        LogError("no window: SDL is missing");
        return nullptr;
    }
    // Owned from here on, so each early return below runs the destructor, which releases what was
    // opened so far.
    std::unique_ptr<Window> w(new Window());
    if (Sdl().SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogError(std::string("no window: SDL video does not start: ") + Sdl().SDL_GetError());
        return nullptr;
    }
    w->m_videoInit = true;
    // At least 1, because FitScale and ToScreen divide by these sizes.
    w->m_width = std::max(options.width, 1);
    w->m_height = std::max(options.height, 1);
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    Sdl().SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A hidden window keeps the game's size whatever the display measures.
    float scale = options.hidden ? 1.0f : FitScale(w->m_width, w->m_height);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    w->m_window = Sdl().SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(w->m_width * scale), static_cast<int>(w->m_height * scale), flags);
    if (!w->m_window) {
        LogError(std::string("no window: ") + Sdl().SDL_GetError());
        return nullptr;
    }
    w->m_context = Sdl().SDL_GL_CreateContext(w->m_window);
    if (!w->m_context) {
        LogError(std::string("no OpenGL 3.3 core context: ") + Sdl().SDL_GetError());
        return nullptr;
    }
    Sdl().SDL_GL_MakeCurrent(w->m_window, w->m_context);
    // A visible window asks for swaps that wait for the vertical refresh; a hidden one does not
    // wait.
    Sdl().SDL_GL_SetSwapInterval(options.hidden ? 0 : 1);
    return w;
}

// Releases in the reverse order of Open: the context needs its window, and the window needs the
// video subsystem.
Window::~Window() {
    if (m_context) Sdl().SDL_GL_DeleteContext(m_context);
    if (m_window) Sdl().SDL_DestroyWindow(m_window);
    if (m_videoInit) Sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Real pixels, which on a high-DPI display can outnumber the window units that ToScreen and the
// mouse events use.
void Window::DrawableSize(int& width, int& height) const { Sdl().SDL_GL_GetDrawableSize(m_window, &width, &height); }

Vector2 Window::ToScreen(float windowX, float windowY) const {
    int ww = 1, wh = 1;
    Sdl().SDL_GetWindowSize(m_window, &ww, &wh);
    // The frame is scaled to fit and centred; bars around it map outside the screen.
    float scale = std::min(static_cast<float>(ww) / m_width, static_cast<float>(wh) / m_height);
    // A window without area has no mapping, and dividing by its scale would give no usable
    // position.
    if (scale <= 0) return {};
    // For a 750 by 1334 game in a 1000 by 1334 window the scale is 1 and ox is 125, so window x
    // 125 becomes 0 and x 100 becomes -25.
    float ox = (ww - m_width * scale) / 2, oy = (wh - m_height * scale) / 2;
    return {(windowX - ox) / scale, (windowY - oy) / scale};
}

void Window::PumpEvents() {
    // Typed text reaches the canvas only while an input field has the focus.
    bool wantsText = EventSystem::Get().wantsTextInput();
    // Calls SDL only when the wanted state differs from the current one, not on every frame.
    if (wantsText != static_cast<bool>(Sdl().SDL_IsTextInputActive())) {
        if (wantsText)
            Sdl().SDL_StartTextInput();
        else
            Sdl().SDL_StopTextInput();
    }
    SDL_Event e;
    while (Sdl().SDL_PollEvent(&e)) {
        Key key;
        switch (e.type) {
            // Only raises the flag; the events still queued are handled before the main loop looks
            // at it.
            case SDL_QUIT: m_closeRequested = true; break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (KeyOf(e.key.keysym.sym, key)) Keyboard::SetKey(key, e.type == SDL_KEYDOWN);
                // SDL repeats the key-down event while a key is held, so a held Backspace is sent
                // again and again, although Keyboard::SetKey ignores the repeats.
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) EventSystem::Get().KeyDown(UIKey::Backspace);
                if (e.type == SDL_KEYDOWN && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                    EventSystem::Get().KeyDown(UIKey::Return);
                break;
            case SDL_TEXTINPUT: EventSystem::Get().TextInput(e.text.text); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events too; their mouse copies are dropped.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                PointerInput::Send({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Down : PointerEvent::Up,
                                    ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), -1});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                PointerInput::Send({PointerEvent::Move, ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), -1});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                int ww = 1, wh = 1;
                Sdl().SDL_GetWindowSize(m_window, &ww, &wh);
                PointerEvent::Kind kind = e.type == SDL_FINGERDOWN ? PointerEvent::Down
                                          : e.type == SDL_FINGERUP ? PointerEvent::Up
                                                                   : PointerEvent::Move;
                int id = FingerSlot(static_cast<long long>(e.tfinger.fingerId), kind);
                // SDL gives finger positions as fractions of the window, so they are scaled to
                // window units first: 0.5 in a window 1000 wide is 500.
                PointerInput::Send({kind, ToScreen(e.tfinger.x * ww, e.tfinger.y * wh), id});
                break;
            }
            default: break;
        }
    }
}

// The index in m_fingers is the pointer id. With fingers in slots 0 and 1, lifting the first frees
// slot 0 for the next finger, while the second stays 1.
int Window::FingerSlot(long long fingerId, int kind) {
    auto it = std::find(m_fingers.begin(), m_fingers.end(), fingerId);
    int slot = static_cast<int>(it - m_fingers.begin());
    if (it == m_fingers.end()) {
        // A new finger takes the lowest free slot, so pointer ids stay small.
        it = std::find(m_fingers.begin(), m_fingers.end(), kNoFinger);
        slot = static_cast<int>(it - m_fingers.begin());
        if (it == m_fingers.end())
            m_fingers.push_back(fingerId);
        else
            *it = fingerId;
    }
    // Marked free rather than erased, since erasing would shift the later fingers to other ids.
    // The slot is still returned, so Up carries the same id as its Down.
    if (kind == PointerEvent::Up) m_fingers[slot] = kNoFinger;
    return slot;
}

void Window::Present() { Sdl().SDL_GL_SwapWindow(m_window); }

}  // namespace engine
