/*
 * Builds the flying body and the trajectory object from one record, and holds the launch state and
 * vector rules that the trajectory kinds share. CreatRig and CreatTrail both choose by the
 * record's trailtype. Shoot has to run before the per-step calls, since they read the launch state
 * it stores. The kinds override Update and call back into EaseSpeed, Steer or RotateTowards where
 * they need them, and the homing ones into FindNearestEnemy for a target.
 */
#include "combat/trails/Trail.h"

#include <cmath>

#include "BulletData.pb.h"
#include "TrailData.pb.h"
#include "combat/actors/AttackLayerMask.h"
#include "combat/base/CombatAssets.h"
#include "combat/base/CombatLog.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/TotalAttData.h"
#include "combat/trails/BoomerangTrail.h"
#include "combat/trails/CurveTrail.h"
#include "combat/trails/DelayTrackTrail.h"
#include "combat/trails/LinerTrail.h"
#include "combat/trails/ParabolaTrail.h"
#include "combat/trails/StaticTrail.h"
#include "combat/trails/TrackTrail.h"
#include "combat/trails/TrailType.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/WVector3.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace game {
namespace {
struct ColliderSettings {
    bool collider = true;
    std::string physicsmat;
};

// Each kind keeps nocollision and physicsmat in its own sub-record, so the kind must be known
// before either can be read; nocollision is inverted here.
ColliderSettings SettingsOf(const rec::TrailData& d) {
    switch (static_cast<TrailType>(d.trailtype())) {
        case TrailType::LinerTrail: return {!d.linertraildata().nocollision(), d.linertraildata().physicsmat()};
        case TrailType::ParabolaTrail: return {!d.parabolatraildata().nocollision(), d.parabolatraildata().physicsmat()};
        case TrailType::TrackTrail: return {!d.tracktraildata().nocollision(), d.tracktraildata().physicsmat()};
        case TrailType::CurveTrail: return {!d.curvetraildata().nocollision(), d.curvetraildata().physicsmat()};
        case TrailType::StaticTrail: return {false, {}};
        case TrailType::BoomerangTrail: return {!d.boomerangtraildata().nocollision(), d.boomerangtraildata().physicsmat()};
        case TrailType::DelayTrackTrail: return {!d.delaytracktraildata().nocollision(), d.delaytracktraildata().physicsmat()};
    }
    // A number outside the enum still gets a collider here, though CreatTrail returns null for it.
    return {true, {}};
}
}  // namespace

engine::Rigidbody* Trail::CreatRig(const rec::TrailData& data, const std::string& rigname, engine::Vector3 pos,
                                   engine::Quaternion rot, const rec::BulletData& bullet) {
    engine::SceneObject* obj = engine::SceneObject::Create(rigname);
    obj->transform().SetPositionAndRotation(pos, rot);
    const ColliderSettings settings = SettingsOf(data);
    if (settings.collider) {
        engine::Collider* collider = nullptr;
        // Any shape other than Sphere is built as a box.
        if (bullet.shaptype() == rec::BulletData::Sphere) {
            auto* sphere = obj->AddComponent<engine::SphereCollider>();
            sphere->SetRadius(bullet.radius());
            collider = sphere;
        } else {
            auto* box = obj->AddComponent<engine::BoxCollider>();
            box->SetSize(ToVector3(bullet.size()));
            collider = box;
        }
        collider->SetCenter(ToVector3(bullet.center()));
        if (auto material = CombatAssets::GetPhysicMaterial(settings.physicsmat)) collider->SetMaterial(*material);
    }
    auto* rig = obj->AddComponent<engine::Rigidbody>();
    rig->SetBodyType(engine::BodyType::Dynamic);
    // The engine's own drag and gravity are off because the trajectories read the velocity back
    // each step; whatever the engine added would come on top of the drag or gravity they apply
    // themselves.
    rig->SetDrag(0);
    rig->SetMass(1);
    rig->SetUseGravity(false);
    rig->SetFreezeRotation(true);
    // Bullets touch only floors, walls and triggers; away from them the simulation has nothing
    // to add to the trajectory's own velocity.
    rig->SetFliesFree(true);
    return rig;
}

std::unique_ptr<Trail> Trail::CreatTrail(const rec::TrailData& data) {
    switch (static_cast<TrailType>(data.trailtype())) {
        case TrailType::LinerTrail: return std::make_unique<LinerTrail>(data.linertraildata());
        case TrailType::ParabolaTrail: return std::make_unique<ParabolaTrail>(data.parabolatraildata());
        case TrailType::TrackTrail: return std::make_unique<TrackTrail>(data.tracktraildata());
        case TrailType::CurveTrail: return std::make_unique<CurveTrail>(data.curvetraildata());
        case TrailType::StaticTrail: return std::make_unique<StaticTrail>(data.statictraildata());
        case TrailType::BoomerangTrail: return std::make_unique<BoomerangTrail>(data.boomerangtraildata());
        case TrailType::DelayTrackTrail: return std::make_unique<DelayTrackTrail>(data.delaytracktraildata());
    }
    CombatLog::WarnOnce("trajectory kind " + std::to_string(data.trailtype()) + " has no class; such a bullet cannot fly");
    return nullptr;
}

// Overrides call this first and then add their own state, because it overwrites the velocity and
// the clock.
void Trail::Shoot(engine::Ref<engine::SceneObject> anchor, engine::Rigidbody& rig, engine::Vector3 startPos,
                  engine::Vector3 startVp, float lifetime, EntityGroupType group) {
    CurrectVp = StartVp = startVp;
    ShootAnchor = anchor;
    StartPos = startPos;
    LifeTime = lifetime;
    Group = group;
    rig.SetVelocity(startVp);
    m_time = 0;
}

// With a lifetime of 0.05 and dt 0.02 the clock reads 0.02, 0.04, 0.06, so the third call ends the
// life.
bool Trail::LifeTimeUpdate(float dt) {
    m_time += dt;
    return LifeTime <= m_time;
}

void Trail::Update(engine::Rigidbody&, float) {}

void Trail::SlowMonsterBullet(engine::Rigidbody& rig) {
    if (Group != EntityGroupType::Monster) return;
    const float slow = TotalAttData::GetIns().GetAttribute(AttType::MonsterBulletSlow);
    // A share of 0.2 turns a launch speed of 10 into 8. StartVp changes too, so it stays equal to
    // the velocity really launched.
    CurrectVp = StartVp = StartVp * (1 - slow);
    rig.SetVelocity(StartVp);
}

engine::Quaternion Trail::TurnRotation(float degrees) { return engine::Quaternion::AngleAxis(degrees, engine::Vector3::up()); }

engine::Vector3 Trail::EaseSpeed(engine::Vector3 v, int easeType, float rate, float dt) {
    if (easeType != rec::TrailData::Drag && easeType != rec::TrailData::Acceleration) return v;
    const float m = v.magnitude();
    // From speed 10 with rate 0.5 and dt 0.02, drag gives 9.9 and acceleration 10.01. Without the
    // floor at 0 a large drag step or a negative rate could reverse the flight.
    const float speed = easeType == rec::TrailData::Drag ? std::max(m - m * rate * dt, 0.0f) : std::max(m + rate * dt, 0.0f);
    return v.normalized() * speed;
}

bool Trail::Steer(engine::Vector3& vp, engine::Vector3 from, engine::Vector3 target, float maxDegrees) {
    engine::Vector3 t = target - from;
    t.y = 0;
    engine::Vector3 v = vp;
    v.y = 0;
    if (IsZero(t) || IsZero(v)) return false;
    // The cap at the angle left keeps the turn from swinging past the target.
    const float a = std::min(engine::Vector3::Angle(v, t), maxDegrees);
    // The sign picks the shorter side: with v along +z and the target along +x the term is
    // positive, and positive degrees turn +z towards +x.
    vp = Turn(vp, v.z * t.x - v.x * t.z > 0 ? a : -a);
    return true;
}

engine::Vector3 Trail::RotateTowards(engine::Vector3 current, engine::Vector3 target, float maxRadians) {
    const float length = current.magnitude();
    if (length < 1e-6f || IsZero(target)) return current;
    const engine::Vector3 from = current / length;
    const engine::Vector3 to = target.normalized();
    const float angle = engine::Vector3::Angle(from, to) * 0.017453292f;
    // The rest of the turn fits into this step, so the result takes the target direction exactly
    // instead of overshooting.
    if (angle <= maxRadians) return to * length;
    engine::Vector3 axis = engine::Vector3::Cross(from, to);
    if (axis.sqrMagnitude() < 1e-12f) axis = engine::Vector3::up();  // opposite: any turn will do
    // AngleAxis takes degrees: a limit of 0.02 radians is about 1.15 degrees.
    const engine::Quaternion q = engine::Quaternion::AngleAxis(maxRadians * 57.29578f, axis);
    return (q * from).normalized() * length;
}

GameEntity* Trail::FindNearestEnemy(engine::Vector3 point, int groupMask) {
    // An empty mask can match no group, so the walk is skipped.
    if (!groupMask) return nullptr;
    SystemTemplate* groups = GameMain::GetIns().GetSystem(GameComType::EntityGroup);
    if (!groups) return nullptr;
    GameEntity* best = nullptr;
    float bestDistance = 0;
    // An index walk over ids: nothing here changes the list.
    for (engine::ObjectId id : groups->GetComList()) {
        auto* g = SystemTemplate::ResolveAs<EntityGroup>(id);
        if (!g || !(g->Group & groupMask)) continue;
        GameEntity* e = g->GetGameEntity().Get();
        if (!AttackLayerMask::CanAminCheck(e)) continue;
        // Squared distances sort like real ones, without a root: 3 and 4 compare as 9 and 16.
        const float d = (e->transform().position() - point).sqrMagnitude();
        if (!best || d < bestDistance) {
            best = e;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace game
