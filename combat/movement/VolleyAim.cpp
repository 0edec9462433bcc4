/*
 * Works out where a volley lands and fires ballistic bullets at those places. A caller can take
 * the entity from Reference, pass its position and forward to Points, and give each resulting
 * point to LobShot, which solves the launch velocity and calls ShowWarning when a circle is
 * wanted. The functions are static and keep no state between calls, so a whole volley has to be
 * drawn in one Points call to share its radius.
 */
#include "combat/movement/VolleyAim.h"

#include "combat/movement/RandomPositon.h"

#include <cmath>

#include "BulletData.pb.h"
#include "PrefabData.pb.h"
#include "combat/base/ActorAnchor.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/base/CombatAssets.h"
#include "combat/base/CombatLog.h"
#include "combat/base/CombatRandom.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/IAiTarget.h"
#include "combat/bullets/BulletData.h"
#include "combat/trails/Trail.h"
#include "combat/trails/TrailType.h"
#include "core/GameEntity.h"
#include "core/WMathf.h"
#include "core/WVector3.h"
#include "engine/object/SceneObject.h"

namespace game {

std::vector<engine::Vector3> VolleyAim::Points(engine::Vector3 refPos, engine::Vector3 refForward, int randomType,
                                               float minRadius, float maxRadius, int degree, int startDegree, int count) {
    std::vector<engine::Vector3> points;
    if (count <= 0) return points;
    points.reserve(static_cast<size_t>(count));
    if (randomType == 0) {
        // The start angle is applied once, before the loop; each point then draws its own distance
        // and its own angle around this direction.
        const engine::Vector3 dir = Trail::Turn(refForward, static_cast<float>(startDegree));
        for (int i = 0; i < count; ++i) points.push_back(RandomPositon::GetRandomRoundPos(refPos, dir, minRadius, maxRadius, degree));
        return points;
    }
    // Drawn once outside the loop, so the points of this volley share one distance from the
    // reference.
    const float r = CombatRandom::Range(minRadius, maxRadius);
    engine::Vector3 base = refForward * r;
    // Zeroing y keeps the points at the reference's height. It happens after scaling, so a tilted
    // forward gives a ring smaller than r.
    base.y = 0;
    base = Trail::Turn(base, static_cast<float>(startDegree));
    for (int i = 0; i < count; ++i) {
        // The first term shifts the fan so that it is centred: count 3 with degree 20 gives -20,
        // 0, 20, and count 4 with degree 10 gives -15, -5, 5, 15.
        const float a = static_cast<float>(degree * (1 - count)) * 0.5f + static_cast<float>(degree * i);
        points.push_back(refPos + Trail::Turn(base, a));
    }
    return points;
}

IAiTarget* VolleyAim::Ai(GameEntity& caster) { return caster.GetGameComAs<IAiTarget>(GameComType::ActorAi); }

GameEntity* VolleyAim::Reference(GameEntity& caster, bool aimAtTarget) {
    if (!aimAtTarget) return &caster;
    IAiTarget* ai = Ai(caster);
    return ai ? ai->GetTarget().Get() : nullptr;
}

void VolleyAim::ShowWarning(GameEntity& caster, int rangeIndex, float range, engine::Vector3 q, float seconds) {
    const ActorAnchor* anchors = caster.GetCom<ActorAnchor>();
    auto tpl = anchors ? anchors->GetEffect(rangeIndex) : nullptr;
    // Scaling needs a placed object; when none comes back, no circle is shown and the shot is
    // unaffected.
    if (engine::SceneObject* circle = CombatAssets::PlaceTimed(tpl.get(), q, engine::Quaternion::identity(), seconds))
        circle->transform().SetLocalScale(engine::Vector3::one() * range);
}

void VolleyAim::LobShot(GameEntity& caster, const engine::Transform& anchor, int bulletID, float shootSpeed, engine::Vector3 q,
                        bool showWarning, int rangeIndex) {
    BulletRecord bullet = BulletDataConfig::GetBullet(bulletID);
    if (!bullet) {
        CombatLog::WarnOnce("lobbed shot: bullet id " + std::to_string(bulletID) + " has no record");
        return;
    }
    if (bullet->traildata().trailtype() != static_cast<int>(TrailType::ParabolaTrail)) {
        CombatLog::WarnOnce("lobbed shot: bullet " + std::to_string(bulletID) + " is not ballistic; it is not lobbed");
        return;
    }
    const ActorAttribute* att = caster.GetCom<ActorAttribute>();
    if (!att) return;
    const engine::Vector3 from = anchor.position();
    const engine::Vector3 d = q - from;
    const float t = d.magnitude() / shootSpeed;
    // Written as a negated test so that NaN is caught too: zero distance at zero speed is 0 / 0,
    // while a real distance at zero speed is infinite.
    if (!(t > 0) || !std::isfinite(t)) {
        CombatLog::WarnOnce("lobbed shot of bullet " + std::to_string(bulletID) + ": flight time " + std::to_string(t) +
                            " (speed " + std::to_string(shootSpeed) + "); not shot");
        return;
    }
    const engine::Vector3 g = ToVector3(bullet->traildata().parabolatraildata().gravity());
    // Each axis is solved on its own for the start speed that covers its part of d in t seconds
    // under that axis's gravity.
    const engine::Vector3 u{WMathf::GetV0BySTG(d.x, t, g.x), WMathf::GetV0BySTG(d.y, t, g.y), WMathf::GetV0BySTG(d.z, t, g.z)};
    const EntityGroup* own = caster.GetCom<EntityGroup>();
    // The bullet lives slightly longer than its flight, so it is still there when it reaches q: a
    // flight of 2 seconds gets a life of 2.1.
    BulletData::CreatBullet(bullet, att->GetAtackAttribute(), {}, &anchor.gameObject(), from,
                            engine::Quaternion::LookRotation(u), u, t + kLobExtraLife, own ? own->Group : EntityGroupType::Null);
    const float range = BulletData::GetDamageRange(*bullet);
    if (showWarning && range > kWarningMinRange) ShowWarning(caster, rangeIndex, range, q, t);
}

}  // namespace game
