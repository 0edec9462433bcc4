#include "ui/framework/UISkinTint.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIResources.h"

namespace game {

engine::Color UISkinTint::Pressed(engine::Color rest) { return {rest.r * 0.72f, rest.g * 0.72f, rest.b * 0.72f, rest.a}; }

engine::Color UISkinTint::Disabled(engine::Color rest) {
    const float grey = (rest.r + rest.g + rest.b) / 3;
    auto mix = [grey](float v) { return (v + grey) * 0.5f * 0.6f; };
    return {mix(rest.r), mix(rest.g), mix(rest.b), rest.a * 0.75f};
}

void UISkinTint::LateUpdate() {
    // The tint is only ever seen: a run that shows no pictures skips asking every button each frame
    // whether it may be used.
    if (!engine::UIResources::picturesShown()) return;
    engine::UIImage* img = image.Get();
    const engine::Button* b = button.Get();
    if (!img || !b) return;
    if (!m_known || !(img->color() == m_written)) {
        m_rest = img->color();
        m_known = true;
    }
    engine::Color want = !b->IsInteractable() ? Disabled(m_rest) : b->isPressed() ? Pressed(m_rest) : m_rest;
    if (!(want == img->color())) img->SetColor(want);
    m_written = want;
}

}  // namespace game
