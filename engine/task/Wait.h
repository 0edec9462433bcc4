#pragma once
// The things a Task can wait for. Every wait suspends at least until the next frame step, even
// one that is already satisfied, so a loop over waits can never spin inside one frame.
//
//     co_await NextFrame();              // the next frame's step
//     co_await WaitSeconds(1.5f);        // scaled time (Time::deltaTime); never ends at time scale 0
//     co_await WaitRealSeconds(60);      // unscaled time (Time::unscaledDeltaTime)
//     co_await WaitUntil([ref] { return !ref; });  // tested once per frame step
// With g++ 12, a lambda written inside the co_await expression has its captures destroyed twice.
// That is harmless for trivially destructible captures such as Ref; name any other lambda first:
//     auto gone = [owner = sharedPtr] { return owner->done; };
//     co_await WaitUntil(gone);
#include <coroutine>
#include <functional>
#include <utility>

#include "engine/task/Task.h"

namespace engine {

class Wait {
public:
    explicit Wait(TaskWait wait) : m_wait(std::move(wait)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) noexcept { h.promise().wait = std::move(m_wait); }
    void await_resume() const noexcept {}

private:
    TaskWait m_wait;
};

inline Wait NextFrame() { return Wait(TaskWait{}); }

// Negative and NaN lengths count as 0 (the next frame step).
inline Wait WaitSeconds(float seconds) {
    return Wait(TaskWait{TaskWait::Kind::ScaledSeconds, seconds >= 0 ? seconds : 0, 0, {}});
}
inline Wait WaitRealSeconds(float seconds) {
    return Wait(TaskWait{TaskWait::Kind::RealSeconds, seconds >= 0 ? seconds : 0, 0, {}});
}

// A missing condition is taken as already true.
inline Wait WaitUntil(std::function<bool()> condition) {
    return Wait(TaskWait{TaskWait::Kind::Until, 0, 0, std::move(condition)});
}

}  // namespace engine
