/*
 * Drives a fill amount with a tween that reads and writes it through SetFill, so m_fill and the
 * image stay equal. Images are built at the first reload, and only when neither was set
 * beforehand.
 */
#include "combat/weapons/ReloadBar.h"

#include "combat/base/HudStrip.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace game {
namespace {
const engine::Color kBoard{0.08f, 0.08f, 0.1f, 0.8f};
const engine::Color kFill{1, 0.85f, 0.2f, 1};
}  // namespace

void ReloadBar::BuildLook() {
    engine::RectTransform::Of(gameObject()).SetSizeDelta({kWidth, kHeight});
    engine::UIImage& back = HudStrip::Make(transform(), "board", kBoard, false);
    engine::RectTransform::Of(back.gameObject()).SetSizeDelta({kWidth, kHeight});
    board = engine::Ref<engine::UIImage>(&back);
    engine::UIImage& fill = HudStrip::Make(transform(), "bar", kFill, false);
    // Two units smaller each way, 78 by 6 on a board of 80 by 8, so the board still shows around
    // the fill.
    engine::RectTransform::Of(fill.gameObject()).SetSizeDelta({kWidth - 2, kHeight - 2});
    fill.SetType(engine::UIImage::Type::Filled);
    fill.SetFillMethod(engine::UIImage::FillMethod::Horizontal);
    bar = engine::Ref<engine::UIImage>(&fill);
}

void ReloadBar::SetFill(float fill) {
    m_fill = fill;
    if (engine::UIImage* image = bar.Get()) image->SetFillAmount(fill);
}

void ReloadBar::StartReload(float seconds) {
    if (!bar && !board) BuildLook();
    // Stopped before the reset, or the old tween would go on writing its own values over the new
    // run.
    m_tween.Kill();
    SetFill(0);
    // Written as a negation so that NaN also lands here, along with zero and negative times; the
    // bar is then full at once.
    if (!(seconds > 0)) {
        SetFill(1);
        return;
    }
    m_tween = engine::Tween::To<float>(
        *this, [this] { return m_fill; }, [this](float v) { SetFill(v); }, 1.0f, seconds);
}

}  // namespace game
