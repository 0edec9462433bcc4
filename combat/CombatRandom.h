#pragma once
// The uniform random numbers of the damage roll. Tests replace the source to pin outcomes.
#include <functional>

namespace game {

class CombatRandom {
public:
    // A uniform float in [0, 1].
    static float Value01();
    // Replaces the source; an empty function restores the default generator.
    static void SetSource(std::function<float()> source);
};

}  // namespace game
