/*
 * Picks a random point around a centre by drawing a distance first and then an angle.
 */
#include "combat/movement/RandomPositon.h"

#include "combat/base/CombatRandom.h"
#include "combat/movement/MoveMath.h"

namespace game {

engine::Vector3 RandomPositon::GetRandomRoundPos(engine::Vector3 center, engine::Vector3 dir, float minrd, float maxrd, int degree) {
    const float r = CombatRandom::Range(minrd, maxrd);
    if (!(r > 0)) return center;
    // Degree 90 gives angles from -45 to 45.
    const float half = degree != 0 ? static_cast<float>(degree) * 0.5f : 180.0f;
    return center + move::Turn(dir, CombatRandom::Range(-half, half)) * r;
}

}  // namespace game
