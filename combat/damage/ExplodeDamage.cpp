/*
 * Plays a blast's effect and queues one hit for each actor collider in its sphere, with the
 * attacker's table and faction, so a chained blast seeks the same enemies as the first.
 */
#include "combat/damage/ExplodeDamage.h"

#include <algorithm>

#include "DamageEffectData.pb.h"
#include "combat/actors/ActorAttributeCompont.h"
#include "combat/actors/AttackLayerMask.h"
#include "combat/base/CombatAssets.h"
#include "combat/base/CombatLog.h"
#include "combat/actors/LifeAttribute.h"
#include "core/DamagePair.h"
#include "core/GameMain.h"
#include "core/ResLoader.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

void ExplodeDamage::DoDamage(const rec::DamageEffectData& data, const DamagePair& pair) {
    const rec::ExplodeDamage& x = data.explodedamage();
    // Placed before the checks, so the blast is seen even when it catches nobody.
    auto tpl = CombatAssets::GetObject(ResLoader::BulletPack, ResLoader::HitEffectGroup, x.damageeff());
    CombatAssets::PlaceTimed(tpl.get(), pair.pos, CombatAssets::LookAlong(-pair.dir), kEffectSeconds);
    const float radius = x.radius();
    // Written as a negation so that a NaN radius is turned away too.
    if (!(radius > 0)) {
        CombatLog::WarnOnce("blast " + std::to_string(data.id()) + " has radius " + std::to_string(radius) + "; it catches nothing");
        return;
    }
    const uint32_t mask = AttackLayerMask::GetAttackMask(pair.acttackGroup);
    if (!mask) return;
    const std::vector<int> list(x.damagelist().begin(), x.damagelist().end());
    GamePhysicsSystem& physics = GameMain::GetIns().GetGamePhysicsSystem();
    for (const engine::RaycastHit& hit :
         engine::PhysicsWorld::Get().SphereCastAll(pair.pos, radius, engine::Vector3::forward(), 0, mask)) {
        const engine::Collider* collider = hit.collider.Get();
        if (!collider) continue;
        const ActorAttributeCompont* link = ActorAttributeCompont::Of(collider->gameObject());
        if (!link) continue;
        const engine::Vector3 c = collider->transform().position();
        // Height is left out, so the distance and the push are horizontal and the lift below is
        // the same for everyone.
        engine::Vector3 flat = c - pair.pos;
        flat.y = 0;
        // The push weakens with distance: radius 3, power 5 and distance 2 give (6 - 2) * 5 = 20,
        // against 10 at the rim. A large body can touch the sphere with its origin further than
        // two radii away; the clamp to 0 keeps it from being pulled inwards.
        const float f = std::max((2 * radius - flat.magnitude()) * x.exporepower(), 0.0f);
        engine::Vector3 push = flat.normalized() * f;
        push.y = kLift;
        physics.AddCollision(list, pair.attdata, pair.acttackGroup, engine::Ref<engine::Component>(link->lifeAttribute.Get()), c,
                             push);
    }
}

}  // namespace game
