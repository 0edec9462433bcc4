#include "combat/damage/SingleDamage.h"

#include "DamageEffectData.pb.h"
#include "combat/tables/AttTable.h"
#include "combat/base/CombatAssets.h"
#include "combat/base/CombatLog.h"
#include "combat/damage/IBodyPush.h"
#include "combat/actors/LifeAttribute.h"
#include "core/DamagePair.h"
#include "core/GameEntity.h"
#include "core/ResLoader.h"

namespace game {

void SingleDamage::DoDamage(const rec::DamageEffectData& data, const DamagePair& pair, float mul) {
    auto* victim = dynamic_cast<LifeAttribute*>(pair.hit.Get());
    if (!victim) return;
    if (!pair.attdata) {
        CombatLog::ErrorOnce("damage effect " + std::to_string(data.id()) + ": a hit without an attack table; ignored");
        return;
    }
    if (GameEntity* entity = victim->GetGameEntity().Get())
        // Only an actor's body takes pushes; the typed lookup remembers its answer per object,
        // where a lookup by kind casts every component of a body that has none.
        if (auto* body = entity->GetCom<IBodyPush>())
            body->AddVector(pair.dir, kPushDrag);
    auto tpl = CombatAssets::GetObject(ResLoader::BulletPack, ResLoader::HitEffectGroup, data.singledamage().hiteff());
    CombatAssets::PlaceTimed(tpl.get(), pair.pos, CombatAssets::LookAlong(-pair.dir), kEffectSeconds);
    victim->DoAttack(data.id(), *pair.attdata, mul, pair.pos, pair.dir, pair.acttackGroup);
}

}  // namespace game
