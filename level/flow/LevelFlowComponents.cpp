/*
 * Binds two component classes to their names in the registry, so that they can be created by name.
 */
#include "level/flow/LevelFlowComponents.h"

#include "engine/object/ComponentRegistry.h"
#include "level/flow/GameLevel.h"
#include "level/flow/GamePlay.h"

namespace game {

void RegisterLevelFlowComponents() {
    engine::ComponentRegistry::Register<GameLevel>("GameLevel");
    engine::ComponentRegistry::Register<GamePlay>("GamePlay");
}

}  // namespace game
