#pragma once
// The frame clocks. Scaled time follows timeScale; unscaled time is the frame length itself; real
// time is the sum of unscaled frame lengths since start-up (wall clock in a window, the fixed
// frame length when headless, so headless runs are repeatable).
namespace engine {

class Time {
public:
    static float deltaTime() { return s_deltaTime; }  // scaled seconds of this frame
    static float unscaledDeltaTime() { return s_unscaledDeltaTime; }
    static float time() { return s_time; }  // scaled seconds since start-up
    static float unscaledTime() { return static_cast<float>(s_realTime); }
    static double realtimeSinceStartup() { return s_realTime; }
    static float timeScale() { return s_timeScale; }
    // Negative values are taken as 0. Takes effect from the next frame.
    static void SetTimeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }
    static long frameCount() { return s_frameCount; }

    // Called by the frame driver at the start of each frame.
    static void BeginFrame(float unscaledSeconds);
    // Back to the start-up state (tests).
    static void Reset();

private:
    static inline float s_deltaTime = 0;
    static inline float s_unscaledDeltaTime = 0;
    static inline float s_time = 0;
    static inline double s_realTime = 0;
    static inline float s_timeScale = 1;
    static inline long s_frameCount = 0;
};

}  // namespace engine
