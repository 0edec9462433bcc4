/*
 * Makes the parent of this component's object pulse. PlayAnimation looks the parent up and starts
 * a task that, after starttime, calls Pulse once per spacetime. StopAnimation ends that task,
 * kills the tweens still running on the cell and sets its scale back to 1, so that a stop in
 * mid-pulse leaves no enlarged cell.
 */
#include "ui/framework/UIItemBoxCanChoose.h"

#include <algorithm>

#include "engine/task/Tasks.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UIItemBoxCanChoose::PlayAnimation() {
    engine::Transform* parent = transform().parent();
    changeobj = parent ? &engine::RectTransform::Of(parent->gameObject()) : nullptr;
    m_play.Stop();
    m_play = engine::Tasks::Start(*this, Play(this));
}

void UIItemBoxCanChoose::StopAnimation() {
    m_play.Stop();
    if (engine::RectTransform* cell = changeobj.Get()) {
        engine::Tween::KillAll(cell->transform());
        cell->transform().SetLocalScale({1, 1, 1});
    }
}

engine::Task UIItemBoxCanChoose::Play(engine::Ref<UIItemBoxCanChoose> self) {
    if (engine::RectTransform* cell = changeobj.Get()) cell->transform().SetLocalScale({1, 1, 1});
    co_await engine::WaitSeconds(starttime);
    while (UIItemBoxCanChoose* me = self.Get()) {
        me->Pulse();
        // Every wait lasts at least one frame step, so a period of 0 cannot spin.
        co_await engine::WaitSeconds(std::max(me->spacetime, 0.0f));
    }
}

void UIItemBoxCanChoose::Pulse() {
    engine::RectTransform* cell = changeobj.Get();
    if (!cell) return;
    engine::Transform& t = cell->transform();
    engine::Tween::Scale(t, bigscale, bigchangetime).SetEase(bigchangeease);
    // With the default values the growth fills 0 to 0.3 s and the delayed shrink 0.3 to 0.5 s,
    // ending just as the next pulse is due.
    engine::Tween::Scale(t, smallscale, smallchangetime).SetEase(smallchangeease).SetDelay(changetime);
}

}  // namespace game
