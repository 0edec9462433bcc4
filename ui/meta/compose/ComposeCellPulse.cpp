/*
 * Runs the pulse as one endless task that starts two tweens per round and then waits out the
 * period.
 */
#include "ui/meta/compose/ComposeCellPulse.h"

#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"

namespace game {

void ComposeCellPulse::Play() {
    StopAnimation();
    m_task = engine::Tasks::Start(*this, Pulse());
}

void ComposeCellPulse::StopAnimation() {
    // The task goes first so that it starts no further tweens; the scale comes last because a
    // killed tween can stop midway.
    m_task.Stop();
    engine::Tween::KillAll(transform());
    transform().SetLocalScale(engine::Vector3::one());
}

engine::Task ComposeCellPulse::Pulse() {
    transform().SetLocalScale(engine::Vector3::one());
    co_await engine::WaitSeconds(starttime);
    for (;;) {
        engine::Tween::Scale(transform(), bigscale, bigchangetime).SetEase(bigchangeease);
        // With the defaults the shrink runs from 0.3 s to 0.5 s, ending as the next round begins.
        engine::Tween::Scale(transform(), smallscale, smallchangetime).SetEase(smallchangeease).SetDelay(changetime);
        co_await engine::WaitSeconds(spacetime);
    }
}

}  // namespace game
