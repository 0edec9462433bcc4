/*
 * Init looks up the record's extension and drops the result; no state is stored.
 */
#include "combat/presentation/PlayWeaponEffect.h"

#include "PlayWeaponEffectData.pb.h"

namespace game {

void PlayWeaponEffect::Init(const rec::ActionEffectBase& aeb, StateBase&) { (void)aeb.GetExtension(rec::playWeaponEffectData); }

}  // namespace game
