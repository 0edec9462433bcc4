/*
 * Ties the movement effect types to the classes that carry them out, so that the effect factory
 * can create them from an action's type. It holds no state of its own; the tables live in the
 * factory and the component registry, and lookups of these types depend on this function having
 * run.
 */
#include "combat/movement/RegisterMovement.h"

#include "combat/actors/ActionEffectCreater.h"
#include "combat/movement/AimingTarget.h"
#include "combat/movement/AutoMove.h"
#include "combat/movement/CantHitMove.h"
#include "combat/movement/DirMove.h"
#include "combat/movement/FlyToSky.h"
#include "combat/movement/FollowTarget.h"
#include "combat/movement/Look.h"
#include "combat/movement/LookAtScreen.h"
#include "combat/movement/Move.h"
#include "combat/movement/RandomMove.h"
#include "combat/movement/Rotate.h"
#include "combat/movement/RotateXYZ.h"
#include "combat/movement/Stand.h"
#include "engine/object/ComponentRegistry.h"

namespace game {

void RegisterMovementEffects() {
    // The template argument and the enumerator must name the same effect, as a mismatched pair
    // would still compile and create the wrong class.
    ActionEffectCreater::Register<Move>(ActionEffectType::Move);
    ActionEffectCreater::Register<Stand>(ActionEffectType::Stand);
    ActionEffectCreater::Register<Look>(ActionEffectType::Look);
    ActionEffectCreater::Register<FollowTarget>(ActionEffectType::FollowTarget);
    ActionEffectCreater::Register<AimingTarget>(ActionEffectType::AimingTarget);
    ActionEffectCreater::Register<DirMove>(ActionEffectType::DirMove);
    ActionEffectCreater::Register<CantHitMove>(ActionEffectType::CantHitMove);
    ActionEffectCreater::Register<Rotate>(ActionEffectType::Rotate);
    ActionEffectCreater::Register<FlyToSky>(ActionEffectType::FlyToSky);
    ActionEffectCreater::Register<LookAtScreen>(ActionEffectType::LookAtScreen);
    ActionEffectCreater::Register<RandomMove>(ActionEffectType::RandomMove);
    ActionEffectCreater::Register<AutoMove>(ActionEffectType::AutoMove);
    // RotateXYZ is a component, not an action effect, so it goes to the other registry under a
    // string key.
    engine::ComponentRegistry::Register<RotateXYZ>("RotateXYZ");
}

}  // namespace game
