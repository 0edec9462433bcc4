#pragma once
// The uniform random numbers of combat (the damage roll, spreads, aim points). Tests replace the
// source to pin outcomes.
#include <cstdint>
#include <functional>

namespace game {

class CombatRandom {
public:
    // A uniform float in [0, 1].
    static float Value01();
    // A uniform float in [a, b], both ends included.
    static float Range(float a, float b) { return a + (b - a) * Value01(); }
    // A uniform integer in [a, b), the upper bound excluded; a when the range is empty.
    static int RangeInt(int a, int b);
    // Replaces the source; an empty function restores the default generator.
    static void SetSource(std::function<float()> source);
    // Restarts the default generator from a seed (and drops a replaced source).
    static void Seed(uint32_t seed);
};

}  // namespace game
