/*
 * Makes the RedPointItem class available to the component registry under its string name.
 */
#include "data/inventory/RegisterDataComponents.h"

#include "data/inventory/RedPointItem.h"
#include "engine/object/ComponentRegistry.h"

namespace game {

void RegisterDataComponents() { engine::ComponentRegistry::Register<RedPointItem>("RedPointItem"); }

}  // namespace game
