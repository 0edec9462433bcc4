/*
 * Forwards to Platform and keeps no copy, so a size set directly on Platform shows up in the next
 * read here. Safe areas are converted field by field between UIRect and Platform's rectangle type.
 */
#include "engine/ui/UIScreen.h"

#include "engine/platform/Platform.h"

namespace engine {

int UIScreen::width() { return Platform::ScreenWidth(); }

int UIScreen::height() { return Platform::ScreenHeight(); }

void UIScreen::SetSize(int width, int height) { Platform::SetScreenSize(width, height); }

UIRect UIScreen::safeArea() {
    PixelRect r = Platform::SafeArea();
    return {r.x, r.y, r.width, r.height};
}

void UIScreen::SetSafeArea(UIRect pixels) { Platform::SetSafeArea({pixels.x, pixels.y, pixels.width, pixels.height}); }

void UIScreen::ClearSafeArea() { Platform::ClearSafeArea(); }

void UIScreen::Reset() {
    Platform::SetScreenSize(750, 1334);
    Platform::ClearSafeArea();
}

}  // namespace engine
