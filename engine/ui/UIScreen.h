#pragma once
// The screen the canvases cover: its size in pixels and its safe area. Plain settings: the window
// (or the headless driver) sets the size, the platform layer the safe area. Headless programs and
// tests start at 750 x 1334 with the whole screen safe.
#include "engine/ui/UIDrawList.h"

namespace engine {

class UIScreen {
public:
    static int width() { return s_width; }
    static int height() { return s_height; }
    // Sizes below 1 pixel are taken as 1.
    static void SetSize(int width, int height);

    // The safe area in pixels, origin at the bottom-left corner, y up (the canvas convention): the
    // explicit area when one was set, else the whole screen.
    static UIRect safeArea();
    static void SetSafeArea(UIRect pixels);
    // Back to "the whole screen is safe".
    static void ClearSafeArea() { s_hasSafeArea = false; }

    // Start-up values (tests).
    static void Reset();

private:
    static inline int s_width = 750;
    static inline int s_height = 1334;
    static inline bool s_hasSafeArea = false;
    static inline UIRect s_safeArea;
};

}  // namespace engine
