/*
 * Lays the direction on x and z, turns it about the up axis and drops the height, which stays 0.
 */
#include "core/CommandName.h"

#include "engine/math/Quaternion.h"

namespace game {

engine::Vector2 TurnByHeading(engine::Vector2 dir, float headingDegrees) {
    engine::Vector3 v = engine::Quaternion::AngleAxis(headingDegrees, engine::Vector3::up()) * engine::Vector3{dir.x, 0, dir.y};
    return {v.x, v.z};
}

}  // namespace game
