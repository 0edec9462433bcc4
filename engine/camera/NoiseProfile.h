#pragma once
// The shape of a follow camera's noise: for each position axis (the camera's own x, y, z, world
// units) and each rotation axis (pitch, yaw, roll, degrees) a sum of waves. Perlin waves wander
// smoothly in [-1, 1]; sine waves swing regularly. Amplitudes are at amplitude gain 1 and
// frequencies (Hz) at frequency gain 1.
#include <array>
#include <vector>

namespace engine {

struct NoiseWave {
    float frequency = 1;
    float amplitude = 0;
    bool perlin = true;
};

struct NoiseProfile {
    std::array<std::vector<NoiseWave>, 3> position;
    std::array<std::vector<NoiseWave>, 3> rotation;

    bool empty() const {
        for (int i = 0; i < 3; ++i)
            if (!position[i].empty() || !rotation[i].empty()) return false;
        return true;
    }
    // A six-channel shake: small moves on every position axis and turns on every rotation axis,
    // each with a slightly different frequency so the axes never move in step.
    static NoiseProfile Shake() {
        NoiseProfile p;
        p.position[0] = {{1.00f, 0.05f, true}};
        p.position[1] = {{1.13f, 0.05f, true}};
        p.position[2] = {{0.87f, 0.02f, true}};
        p.rotation[0] = {{0.93f, 0.3f, true}};
        p.rotation[1] = {{1.07f, 0.3f, true}};
        p.rotation[2] = {{1.21f, 0.2f, true}};
        return p;
    }
};

}  // namespace engine
