/*
 * Fills the component registry with the passive-effect component and the presentation behaviours,
 * each under its own class name as the key. The strings are what a lookup by name has to match, so
 * renaming a class means deciding whether its key changes too.
 */
#include "combat/passive/RegisterPassive.h"

#include "combat/passive/ActorLowQualityShadow.h"
#include "combat/hud/DamageText.h"
#include "combat/hud/EnergyBar.h"
#include "combat/hud/HPBar.h"
#include "combat/hud/MonsterDeadEffect.h"
#include "combat/passive/PassiveEffect.h"
#include "engine/object/ComponentRegistry.h"

namespace game {

void RegisterPassiveComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<PassiveEffect>("PassiveEffect");
    ComponentRegistry::Register<HPBar>("HPBar");
    ComponentRegistry::Register<DamageText>("DamageText");
    ComponentRegistry::Register<EnergyBar>("EnergyBar");
    ComponentRegistry::Register<MonsterDeadEffect>("MonsterDeadEffect");
    ComponentRegistry::Register<ActorLowQualityShadow>("ActorLowQualityShadow");
}

}  // namespace game
