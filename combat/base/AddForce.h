#pragma once
// A knock-back push on an actor body: a velocity that loses drag x itself every second.
#include "engine/math/Vector3.h"

namespace game {

struct AddForce {
    engine::Vector3 force;
    float drag = 0;

    // Pushes this weak are dropped rather than carried along for ever.
    static constexpr float kMinSqr = 0.01f;
    bool Spent() const { return force.sqrMagnitude() < kMinSqr; }
    // One step of decay; a decrement longer than the push leaves nothing.
    void ForceDec(float dt) {
        const engine::Vector3 dec = force * (dt * drag);
        force = dec.sqrMagnitude() > force.sqrMagnitude() ? engine::Vector3{} : force - dec;
    }
};

}  // namespace game
