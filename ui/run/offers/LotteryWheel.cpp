/*
 * Moves one highlight image from cell to cell as a task. Laps makes the fast rounds and the slow
 * walk through Hop, and Blink fades the highlight afterwards.
 */
#include "ui/run/offers/LotteryWheel.h"

#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/run/offers/UILotteryItem.h"

namespace game {

// Parts is taken by value, so the task keeps its own copy across the waits.
engine::Task LotteryWheel::Laps(Parts parts, int index) {
    if (engine::UIImage* h = parts.highlight.Get()) {
        // An earlier Blink may have left the alpha below 1.
        h->SetColor({1, 1, 1, 1});
        h->gameObject().SetActive(true);
    }
    const int cells = static_cast<int>(parts.cells.size());
    if (cells == 0) co_return;
    for (int j = 0; j < cells * parts.laps; ++j) {
        Hop(parts, j % cells);
        co_await engine::WaitRealSeconds(kFastHopSeconds);
    }
    // For index 2 the highlight rests 0.15 s on cells 0 and 1 and 0.25 s on cell 2.
    for (int i = 0; i <= index && i < cells; ++i) {
        Hop(parts, i);
        co_await engine::WaitRealSeconds(i == index ? kLastHopSeconds : kSlowHopSeconds);
    }
}

engine::Task LotteryWheel::Blink(Parts parts) {
    if (engine::UIImage* h = parts.highlight.Get()) {
        engine::Ref<engine::UIImage> ref(h);
        engine::Tween::Fade(
            ref, [ref] { return ref->color(); }, [ref](engine::Color c) { ref->SetColor(c); }, 0.0f, kBlinkSeconds)
            .SetLoops(kBlinkLoops, engine::LoopType::Yoyo)
            .SetUpdate(true);
    }
    co_await engine::WaitRealSeconds(kAfterBlinkSeconds);
}

void LotteryWheel::Hop(const Parts& parts, int cell) {
    // A cell that is gone or out of range skips the move and the sound, but the caller still
    // waits, so the rhythm holds.
    UILotteryItem* item = cell >= 0 && cell < static_cast<int>(parts.cells.size()) ? parts.cells[cell].Get() : nullptr;
    engine::UIImage* h = parts.highlight.Get();
    if (!item || !h) return;
    engine::Transform& t = h->gameObject().transform();
    // The highlight becomes a child of the cell, so the position set below is relative to that
    // cell.
    t.SetParent(&item->gameObject().transform(), false);
    t.SetAsLastSibling();
    if (auto* rt = engine::RectTransform::Find(h->gameObject())) rt->SetAnchoredPosition({0, 2});
    if (parts.hopSound && UIFrameworkHooks::Get().playSound) UIFrameworkHooks::Get().playSound(parts.hopSound);
}

}  // namespace game
