#pragma once
// Random points on a ring, for effects that scatter aim points around a centre.
#include "engine/math/Vector3.h"

namespace game {

class RandomPositon {
public:
    // center + dir turned by a random angle within +-degree / 2 (the full circle for degree 0),
    // times a random distance in [minrd, maxrd]; center itself when that distance is not above 0.
    static engine::Vector3 GetRandomRoundPos(engine::Vector3 center, engine::Vector3 dir, float minrd, float maxrd, int degree);
};

}  // namespace game
