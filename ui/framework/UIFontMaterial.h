#pragma once
// A label style from the screen manager's list: screens pick one by index for their button
// labels (one for a button that can be used, another for one that cannot).
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace game {

struct UIFontMaterial {
    engine::Color color{1, 1, 1, 1};
    engine::Text::FontStyle fontStyle = engine::Text::FontStyle::Normal;

    void ApplyTo(engine::Text& label) const {
        label.SetColor(color);
        label.SetFontStyle(fontStyle);
    }
};

}  // namespace game
