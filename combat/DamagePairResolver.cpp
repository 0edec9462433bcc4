/*
 * Gives the physics system a function that turns a damage pair into one DoAttack call.
 */
#include "combat/DamagePairResolver.h"

#include "combat/AttTable.h"
#include "combat/LifeAttribute.h"
#include "core/GameMain.h"

namespace game {

void DamagePairResolver::Install() { GameMain::GetIns().GetGamePhysicsSystem().SetResolver(&DamagePairResolver::Resolve); }

void DamagePairResolver::Resolve(DamagePair& pair) {
    // The cast gives null both for an empty hit and for a target of another type.
    auto* life = dynamic_cast<LifeAttribute*>(pair.hit.Get());
    if (!life || !pair.attdata) return;
    const int id = pair.damagelist.empty() ? 0 : pair.damagelist.front();
    life->DoAttack(id, *pair.attdata, 1, pair.pos, pair.dir, pair.acttackGroup);
}

}  // namespace game
