/*
 * Ties LootTrigger to the name under which the component registry creates it.
 */
#include "level/loot/LevelLootComponents.h"

#include "engine/object/ComponentRegistry.h"
#include "level/loot/LootTrigger.h"

namespace game {

void RegisterLevelLootComponents() { engine::ComponentRegistry::Register<LootTrigger>("LootTrigger"); }

}  // namespace game
