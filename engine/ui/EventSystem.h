#pragma once
// Turns pointer and keyboard input into UI events. The window (or a test) reports each pointer's
// down, move and up with a screen point in pixels (origin top-left); the event system hits the
// canvases front to back (UISystem::Raycast) and sends the handler interfaces of PointerHandlers.h
// to the nearest object up from the hit that handles each one:
//   down:  InitializePotentialDrag and PointerDown; the press goes to the down handler, or to the
//          click handler when there is no down handler;
//   move:  once the pointer has moved dragThreshold pixels from where it went down, BeginDrag to
//          the drag handler (a press held by another object gets PointerUp and loses its click),
//          then Drag on every move;
//   up:    PointerUp to the press, PointerClick when the release hits the same click handler, and
//          EndDrag when a drag ran.
// Text typed while an input field has the focus goes to that field. Main thread only.
#include <map>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class InputField;

enum class UIKey { Backspace, Return };

class EventSystem {
public:
    static EventSystem& Get();

    // --- Input sinks ---
    void PointerDown(Vector2 screenPoint, int pointerId = 0);
    void PointerMove(Vector2 screenPoint, int pointerId = 0);
    void PointerUp(Vector2 screenPoint, int pointerId = 0);
    // UTF-8 text typed on the keyboard.
    void TextInput(std::string_view utf8);
    void KeyDown(UIKey key);

    // Raycast targets under a screen point, front to back.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // True when a raycast target of some canvas lies under the point.
    bool IsPointerOverUI(Vector2 screenPoint);

    float dragThreshold() const { return m_dragThreshold; }
    // Pixels; negative values are taken as 0.
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels < 0 ? 0 : pixels; }

    // The input field that takes keyboard text, or null.
    InputField* focusedInputField() const;
    // True while some input field has the focus (a window may show a keyboard or start text input).
    bool wantsTextInput() const { return focusedInputField() != nullptr; }

    // Drops every pointer and the focus (scene changes, tests).
    void Reset();

private:
    friend class InputField;
    EventSystem() = default;
    void SetFocus(InputField* field);
    PointerEventData& Pointer(int pointerId);
    void Release(PointerEventData& e, bool click);

    std::map<int, PointerEventData> m_pointers;  // stable references while handlers run
    Ref<InputField> m_focus;
    float m_dragThreshold = 10;
    std::vector<RaycastResult> m_hits;
};

}  // namespace engine
