#include "engine/ui/UIScreen.h"

namespace engine {

void UIScreen::SetSize(int width, int height) {
    s_width = width < 1 ? 1 : width;
    s_height = height < 1 ? 1 : height;
}

UIRect UIScreen::safeArea() {
    if (s_hasSafeArea) return s_safeArea;
    return {0, 0, static_cast<float>(s_width), static_cast<float>(s_height)};
}

void UIScreen::SetSafeArea(UIRect pixels) {
    s_safeArea = pixels;
    s_hasSafeArea = true;
}

void UIScreen::Reset() {
    s_width = 750;
    s_height = 1334;
    s_hasSafeArea = false;
    s_safeArea = {};
}

}  // namespace engine
