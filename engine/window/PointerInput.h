#pragma once
// Pointer events (mouse and touch) from the window, in the game's screen pixels with the origin at
// the top-left, handed to one sink: the canvas's event system registers itself here.
#include <functional>

#include "engine/math/Vector2.h"

namespace engine {

struct PointerEvent {
    enum Kind { Down, Up, Move };
    Kind kind = Move;
    Vector2 position;    // pixels of the logical screen, origin top-left, y down
    int pointerId = -1;  // -1 the mouse, 0.. touch fingers
};

class PointerInput {
public:
    using Sink = std::function<void(const PointerEvent&)>;
    // Replaces the sink; an empty one drops events.
    static void SetSink(Sink sink) { s_sink = std::move(sink); }
    static void Send(const PointerEvent& event) {
        if (s_sink) s_sink(event);
    }

private:
    static inline Sink s_sink;
};

}  // namespace engine
