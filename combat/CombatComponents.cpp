/*
 * Binds combat classes to the keys they are created by: components to a name string, action
 * effects to their ActionEffectType.
 */
#include "combat/CombatComponents.h"

#include "combat/ActorFootHud.h"
#include "combat/AutoJoy.h"

#include "combat/ActionEffectCreater.h"
#include "combat/ActorAttribute.h"
#include "combat/ActorCommand.h"
#include "combat/ActorSkill.h"
#include "combat/DeadMachine.h"
#include "combat/EnergyAttribute.h"
#include "combat/EntityGroup.h"
#include "combat/LifeAttribute.h"
#include "combat/effects/ActionScale.h"
#include "combat/effects/Attack.h"
#include "engine/object/ComponentRegistry.h"

namespace game {

void RegisterCombatComponents() {
    using engine::ComponentRegistry;
    // The key is written out apart from the class, so renaming a class does not change the name it
    // is looked up by.
    ComponentRegistry::Register<ActorSkill>("ActorSkill");
    ComponentRegistry::Register<AutoJoy>("AutoJoy");
    ComponentRegistry::Register<ActorFootHud>("ActorFootHud");
    ComponentRegistry::Register<ActorCommand>("ActorCommand");
    ComponentRegistry::Register<ActorAttribute>("ActorAttribute");
    ComponentRegistry::Register<LifeAttribute>("LifeAttribute");
    ComponentRegistry::Register<EnergyAttribute>("EnergyAttribute");
    ComponentRegistry::Register<EntityGroup>("EntityGroup");
    ComponentRegistry::Register<DeadMachine>("DeadMachine");
    // Effects go to a separate registry. A kind with no class there makes CreatActionEffectByData
    // return null, and its action plays without that effect.
    ActionEffectCreater::Register<ActionScale>(ActionEffectType::ActionScale);
    ActionEffectCreater::Register<Attack>(ActionEffectType::Attack);
}

}  // namespace game
