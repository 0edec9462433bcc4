/*
 * Binds each presentation effect type to the class built for it, and three component names to
 * their classes. Action effects are keyed by an ActionEffectType value, components by a string.
 * The two tables serve different readers: skill records for the first, object templates for the
 * second.
 */
#include "combat/presentation/RegisterPresentation.h"

#include "combat/actors/ActionEffectCreater.h"
#include "combat/presentation/ActorBrustStart.h"
#include "combat/presentation/ActorBurst.h"
#include "combat/presentation/AddBuff.h"
#include "combat/presentation/AddCameraTarget.h"
#include "combat/presentation/AddLife.h"
#include "combat/presentation/ConsumeEnergy.h"
#include "combat/presentation/DeleteObjectByTime.h"
#include "combat/presentation/Destroy.h"
#include "combat/presentation/DestroyAction.h"
#include "combat/presentation/ImmunityDamage.h"
#include "combat/presentation/PEDestoryTimed.h"
#include "combat/presentation/PlayAnim.h"
#include "combat/presentation/PlayEffect.h"
#include "combat/presentation/PlaySound.h"
#include "combat/presentation/PlayWeaponEffect.h"
#include "combat/presentation/PlayerImmunityDamage.h"
#include "combat/presentation/ScreenShake.h"
#include "combat/presentation/ShowRange.h"
#include "combat/presentation/ShowUIInfor.h"
#include "combat/presentation/StopGameSystem.h"
#include "combat/presentation/TimeScale.h"
#include "engine/object/ComponentRegistry.h"

namespace game {

void RegisterPresentationEffects() {
    using T = ActionEffectType;
    ActionEffectCreater::Register<PlayAnim>(T::PlayAnim);
    ActionEffectCreater::Register<PlayEffect>(T::PlayEffect);
    ActionEffectCreater::Register<PlaySound>(T::PlaySound);
    // The class does nothing, yet it needs its entry so that old records still find a class for
    // their type.
    ActionEffectCreater::Register<PlayWeaponEffect>(T::PlayWeaponEffect);
    ActionEffectCreater::Register<ShowRange>(T::ShowRange);
    ActionEffectCreater::Register<ScreenShake>(T::ScreenShake);
    ActionEffectCreater::Register<AddCameraTarget>(T::AddCameraTarget);
    ActionEffectCreater::Register<ShowUIInfor>(T::ShowUIInfor);

    ActionEffectCreater::Register<AddLife>(T::AddLife);
    ActionEffectCreater::Register<Destroy>(T::Destroy);
    ActionEffectCreater::Register<TimeScale>(T::TimeScale);
    // ImmunityDamage and PlayerImmunityDamage share one implementation and differ in whose life
    // they raise, so each needs its own type.
    ActionEffectCreater::Register<ImmunityDamage>(T::ImmunityDamage);
    ActionEffectCreater::Register<AddBuff>(T::AddBuff);
    ActionEffectCreater::Register<ConsumeEnergy>(T::ConsumeEnergy);
    ActionEffectCreater::Register<ActorBurst>(T::ActorBurst);
    ActionEffectCreater::Register<ActorBrustStart>(T::ActorBrustStart);
    ActionEffectCreater::Register<StopGameSystem>(T::StopGameSystem);
    ActionEffectCreater::Register<PlayerImmunityDamage>(T::PlayerImmunityDamage);

    // The string is the key that templates use, separate from the C++ class name. Renaming a class
    // is harmless as long as its string stays the same, odd spelling included; changing the string
    // cuts off the templates that name it.
    engine::ComponentRegistry::Register<DeleteObjectByTime>("DeleteObjectByTime");
    engine::ComponentRegistry::Register<DestroyAction>("DestroyAction");
    engine::ComponentRegistry::Register<PEDestoryTimed>("PEDestoryTimed");
}

}  // namespace game
