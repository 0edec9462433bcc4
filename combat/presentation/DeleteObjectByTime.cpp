/*
 * Schedules the delayed destruction of its own object as soon as it starts.
 */
#include "combat/presentation/DeleteObjectByTime.h"

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

namespace game {

void DeleteObjectByTime::Start() { engine::Destroy(&gameObject(), deletetime); }

}  // namespace game
