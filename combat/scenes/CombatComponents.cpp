/*
 * Fills the lookup tables that let combat objects be made from a key instead of a C++ type.
 * Component classes go into ComponentRegistry under text names, and action effects go into
 * ActionEffectCreater under ActionEffectType members. Three helper functions then add the
 * movement, passive and presentation entries, and the bullet layers are set up last. Scene code
 * runs this before it builds an entity, as BuildScene of the "combattest" scene does.
 */
#include "combat/scenes/CombatComponents.h"

#include "combat/hud/ActorFootHud.h"
#include "combat/bodies/AutoJoy.h"

#include "combat/actors/ActionEffectCreater.h"
#include "combat/ai/ActorAi.h"
#include "combat/bodies/ActorAming.h"
#include "combat/bodies/AnimatorView.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/actors/ActorCommand.h"
#include "combat/bodies/ActorPhysics.h"
#include "combat/actors/ActorSkill.h"
#include "combat/actors/DeadMachine.h"
#include "combat/actors/EnergyAttribute.h"
#include "combat/actors/EntityGroup.h"
#include "combat/bodies/EntityTrail.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/base/ActorAnchor.h"
#include "combat/actors/ActorAttributeCompont.h"
#include "combat/bullets/BulletMachine.h"
#include "combat/bullets/BulletPhysics.h"
#include "combat/damage/ContactDamageCompont.h"
#include "combat/bullets/DamageAttribute.h"
#include "combat/bullets/DamageAttributeCompont.h"
#include "combat/effects/ActionScale.h"
#include "combat/effects/Attack.h"
#include "combat/effects/MonsterSplit.h"
#include "combat/effects/Reload.h"
#include "combat/effects/ShootBullets.h"
#include "combat/effects/ShootGunBullets.h"
#include "combat/effects/ShootParabola.h"
#include "combat/effects/ShootParabolaGroup.h"
#include "combat/effects/Summon.h"
#include "combat/movement/RegisterMovement.h"
#include "combat/passive/RegisterPassive.h"
#include "combat/presentation/RegisterPresentation.h"
#include "combat/effects/SummonSkyBullet.h"
#include "combat/actors/ActorWeapon.h"
#include "combat/weapons/ClipBar.h"
#include "combat/weapons/ReloadBar.h"
#include "engine/object/ComponentRegistry.h"

namespace game {

// Keeps no "already done" flag, so a second call runs every line again and relies on the
// registries accepting a key they already hold. That matters because scene builders call it each
// time they run.
void RegisterCombatComponents() {
    using engine::ComponentRegistry;
    // The text is the key and is not derived from the class. Renaming a class therefore leaves its
    // key unchanged, and a misspelt key still compiles.
    ComponentRegistry::Register<ActorSkill>("ActorSkill");
    ComponentRegistry::Register<AutoJoy>("AutoJoy");
    ComponentRegistry::Register<ActorFootHud>("ActorFootHud");
    ComponentRegistry::Register<ActorCommand>("ActorCommand");
    ComponentRegistry::Register<ActorAttribute>("ActorAttribute");
    ComponentRegistry::Register<ActorAi>("ActorAi");
    ComponentRegistry::Register<ActorAming>("ActorAming");
    ComponentRegistry::Register<AnimatorView>("AnimatorView");
    ComponentRegistry::Register<ActorPhysics>("ActorPhysics");
    ComponentRegistry::Register<EntityTrail>("EntityTrail");
    ComponentRegistry::Register<LifeAttribute>("LifeAttribute");
    ComponentRegistry::Register<EnergyAttribute>("EnergyAttribute");
    ComponentRegistry::Register<EntityGroup>("EntityGroup");
    ComponentRegistry::Register<DeadMachine>("DeadMachine");
    ComponentRegistry::Register<DamageAttribute>("DamageAttribute");
    ComponentRegistry::Register<BulletPhysics>("BulletPhysics");
    ComponentRegistry::Register<BulletMachine>("BulletMachine");
    ComponentRegistry::Register<ActorAnchor>("ActorAnchor");
    ComponentRegistry::Register<ActorAttributeCompont>("ActorAttributeCompont");
    ComponentRegistry::Register<ContactDamageCompont>("ContactDamageCompont");
    ComponentRegistry::Register<DamageAttributeCompont>("DamageAttributeCompont");
    ComponentRegistry::Register<ActorWeapon>("ActorWeapon");
    ComponentRegistry::Register<ClipBar>("ClipBar");
    ComponentRegistry::Register<ReloadBar>("ReloadBar");
    // Effects are keyed by enum member, so unlike the names above a wrong key here is a compile
    // error. Pairing a class with another effect's member would still compile, so keep both halves
    // of a line in step.
    ActionEffectCreater::Register<ActionScale>(ActionEffectType::ActionScale);
    ActionEffectCreater::Register<Attack>(ActionEffectType::Attack);
    ActionEffectCreater::Register<Reload>(ActionEffectType::Reload);
    ActionEffectCreater::Register<ShootGunBullets>(ActionEffectType::ShootGunBullets);
    ActionEffectCreater::Register<ShootBullets>(ActionEffectType::ShootBullets);
    ActionEffectCreater::Register<Summon>(ActionEffectType::Summon);
    ActionEffectCreater::Register<ShootParabola>(ActionEffectType::ShootParabola);
    ActionEffectCreater::Register<SummonSkyBullet>(ActionEffectType::SummonSkyBullet);
    ActionEffectCreater::Register<MonsterSplit>(ActionEffectType::MonsterSplit);
    ActionEffectCreater::Register<ShootParabolaGroup>(ActionEffectType::ShootParabolaGroup);
    // These helpers hold their own lists; a movement, passive or presentation class missing above
    // is to be looked for there.
    RegisterMovementEffects();
    RegisterPassiveComponents();
    RegisterPresentationEffects();
    // A static call that needs no bullet, made here so the layers are set before a scene creates
    // its first one.
    BulletPhysics::SetUpLayers();
}

}  // namespace game
