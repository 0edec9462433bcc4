/*
 * Swaps whose life ImmunityDamage acts on by overriding Subject, while the base keeps the raising
 * and lowering. With no player, or no LifeAttribute on it, there is no subject.
 */
#include "combat/presentation/PlayerImmunityDamage.h"

#include "PlayerImmunityDamageData.pb.h"
#include "combat/actors/LifeAttribute.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"

namespace game {

void PlayerImmunityDamage::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    ImmunityDamage::Init(aeb, state);
    (void)aeb.GetExtension(rec::playerImmunityDamageData);
}

LifeAttribute* PlayerImmunityDamage::Subject() {
    GameEntity* player = GameMain::GetIns().Player.Get();
    return player ? player->GetCom<LifeAttribute>() : nullptr;
}

}  // namespace game
