/*
 * Registers RedPointItem with the engine's component registry under its own name.
 */
#include "data/RegisterDataComponents.h"

#include "data/RedPointItem.h"
#include "engine/object/ComponentRegistry.h"

namespace game {

void RegisterDataComponents() { engine::ComponentRegistry::Register<RedPointItem>("RedPointItem"); }

}  // namespace game
