/*
 * Ties the name "NavScoursTag" to its class, the one component type registered here.
 */
#include "level/mapstate/LevelMapComponents.h"

#include "engine/object/ComponentRegistry.h"
#include "level/mapstate/NavScoursTag.h"

namespace game {

void RegisterLevelMapComponents() { engine::ComponentRegistry::Register<NavScoursTag>("NavScoursTag"); }

}  // namespace game
