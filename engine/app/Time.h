#pragma once
// The frame clocks. Scaled time follows timeScale; unscaled time is the frame length itself; real
// time is the sum of unscaled frame lengths since start-up (wall clock in a window, the fixed
// frame length when headless, so headless runs are repeatable).
//
// A headless run is lockstep: the frame clock is its only clock, and whatever the game waits for
// from outside (a network answer) holds the frame until it has come or its own time limit has
// passed, so it takes the same frames however fast the outside answers.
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
    static bool lockstep() { return s_lockstep; }
    // Set by the headless runner for the length of its run.
    static void SetLockstep(bool on) { s_lockstep = on; }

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
    static inline bool s_lockstep = false;
};

}  // namespace engine
