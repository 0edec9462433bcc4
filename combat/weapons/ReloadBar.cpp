#include "combat/weapons/ReloadBar.h"

#include "engine/ui/UIImage.h"

namespace game {

void ReloadBar::SetFill(float fill) {
    m_fill = fill;
    if (engine::UIImage* image = bar.Get()) image->SetFillAmount(fill);
}

void ReloadBar::StartReload(float seconds) {
    m_tween.Kill();
    SetFill(0);
    if (!(seconds > 0)) {
        SetFill(1);
        return;
    }
    m_tween = engine::Tween::To<float>(
        *this, [this] { return m_fill; }, [this](float v) { SetFill(v); }, 1.0f, seconds);
}

}  // namespace game
