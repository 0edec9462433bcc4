#pragma once
// The uniform random numbers of the player data (compose rolls, loot draws). One seeded
// generator for the process; tests pin the numbers by replacing the source.
#include <cstdint>
#include <functional>

namespace game {

class DataRandom {
public:
    // An integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // A float in [min, max].
    static float Value(float min, float max);

    // Restarts the generator from a seed (and drops a replaced source).
    static void Seed(uint32_t seed);
    // Replaces the source of uniform numbers in [0, 1] (tests); empty restores the generator.
    static void SetSource(std::function<double()> unit);
};

}  // namespace game
