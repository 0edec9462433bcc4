/*
 * Moves the frame clocks on once per frame and can reset them.
 */
#include "engine/app/Time.h"

namespace engine {

void Time::BeginFrame(float unscaledSeconds) {
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    s_unscaledDeltaTime = unscaledSeconds;
    // At scale 0.5, a 0.02 s frame adds 0.01 s here.
    s_deltaTime = unscaledSeconds * s_timeScale;
    s_time += s_deltaTime;
    s_realTime += unscaledSeconds;
    ++s_frameCount;
}

void Time::Reset() {
    s_deltaTime = s_unscaledDeltaTime = s_time = 0;
    s_realTime = 0;
    s_timeScale = 1;
    s_frameCount = 0;
    s_lockstep = false;
}

}  // namespace engine
