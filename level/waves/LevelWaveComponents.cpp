/*
 * Maps the string "MonsterSystem" to that class; a changed string would break lookups by it.
 */
#include "level/waves/LevelWaveComponents.h"

#include "engine/object/ComponentRegistry.h"
#include "level/waves/MonsterSystem.h"

namespace game {

void RegisterLevelWaveComponents() { engine::ComponentRegistry::Register<MonsterSystem>("MonsterSystem"); }

}  // namespace game
