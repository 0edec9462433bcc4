/*
 * Scales a target from one size to another after a delay. The four public methods only pick the
 * two scales, the times and the easing; Play snaps the target to the first scale at once, and
 * ScaleAfter waits and then tweens to the second. m_running keeps the latest routine's handle for
 * each target.
 */
#include "ui/meta/lobby/UIChooseLevelAnimation.h"

#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"

namespace game {

void UIChooseLevelAnimation::PlayHideAnimation(engine::Component& runner, engine::Transform& rect) {
    Play(runner, rect, engine::Vector3::one(), {0, 0, 0}, tophidestarttime, tophidetime, hidedoease);
}

void UIChooseLevelAnimation::PlayShowAnimation(engine::Component& runner, engine::Transform& rect) {
    Play(runner, rect, {0, 0, 0}, engine::Vector3::one(), topshowstarttime, topshowtime, showdoease);
}

void UIChooseLevelAnimation::PlaySmallAnimation(engine::Component& runner, engine::Transform& rect) {
    Play(runner, rect, choosebigscale, movesmallscale, movesmallstarttime, movesmalltime, movesmalldoease);
}

void UIChooseLevelAnimation::PlayBigAnimation(engine::Component& runner, engine::Transform& rect) {
    Play(runner, rect, movesmallscale, choosebigscale, choosebigstarttime, choosebigtime, choosebigdoease);
}

void UIChooseLevelAnimation::Play(engine::Component& runner, engine::Transform& rect, engine::Vector3 from,
                                  engine::Vector3 to, float delaySeconds, float seconds, engine::Ease ease) {
    const engine::ObjectId oid = rect.gameObject().GetId();
    // Slot 2 with generation 5 gives 0x0000000200000005, so an object reusing a slot under a new
    // generation gets its own key.
    const std::uint64_t id = (std::uint64_t{oid.slot} << 32) | oid.generation;
    // Stop ends a routine still waiting out its delay; KillAll below ends a tween that has already
    // begun. Both must come before the new start scale is set.
    if (auto it = m_running.find(id); it != m_running.end()) it->second.Stop();
    engine::Tween::KillAll(rect);
    rect.SetLocalScale(from);
    m_running[id] = engine::Tasks::Start(runner, ScaleAfter(engine::Ref<engine::SceneObject>(&rect.gameObject()), to,
                                                            delaySeconds, seconds, ease));
}

engine::Task UIChooseLevelAnimation::ScaleAfter(engine::Ref<engine::SceneObject> target, engine::Vector3 to,
                                                float delaySeconds, float seconds, engine::Ease ease) {
    co_await engine::WaitSeconds(delaySeconds);
    // The target may be destroyed during the delay, so it is looked up again only now.
    if (engine::SceneObject* obj = target.Get()) engine::Tween::Scale(obj->transform(), to, seconds).SetEase(ease);
}

}  // namespace game
