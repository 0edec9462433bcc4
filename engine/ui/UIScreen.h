#pragma once
// The screen the canvases cover, as the canvas sees it: the size in pixels and the safe area.
// The values live in engine/platform's Platform (the one place the window, or the headless
// driver, sets them); these calls read and write them there. Start-up values: 750 x 1334 with the
// whole screen safe.
#include "engine/ui/UIDrawList.h"

namespace engine {

class UIScreen {
public:
    static int width();
    static int height();
    // Sizes below 1 pixel are taken as 1.
    static void SetSize(int width, int height);

    // The safe area in pixels, origin at the bottom-left corner, y up (the canvas convention): the
    // explicit area when one was set, else the whole screen.
    static UIRect safeArea();
    static void SetSafeArea(UIRect pixels);
    // Back to "the whole screen is safe".
    static void ClearSafeArea();

    // Start-up size and safe area (tests); other platform settings are left alone.
    static void Reset();
};

}  // namespace engine
