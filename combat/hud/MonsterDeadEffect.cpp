/*
 * Plays a monster's hit flash and its death. HitEffect tints the renderers briefly. DeadEffect
 * runs once: it shuts down the live body, throws the ragdoll parts away from a blast point and
 * spawns the removal effect. Update then counts m_fadeWait down to StartFade, which fades the
 * renderers and destroys the object when the fade time is over.
 */
#include "combat/hud/MonsterDeadEffect.h"

#include <algorithm>

#include "PrefabData.pb.h"
#include "combat/base/CombatLog.h"
#include "combat/base/CombatRandom.h"
#include "engine/anim/Animator.h"
#include "engine/app/Time.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {
constexpr const char* kDeadLayer = "Monster_dead";
constexpr engine::Color kClear{0, 0, 0, 0};

void SetColliderOn(engine::Rigidbody& body, bool on) {
    if (auto* c = body.gameObject().GetComponent<engine::Collider>()) c->SetEnabled(on);
}
}  // namespace

void MonsterDeadEffect::Awake() {
    // A list that is already filled is kept; otherwise all renderers below are taken, inactive
    // ones too.
    if (!renderers.empty()) return;
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) renderers.emplace_back(r);
}

// The ragdoll parts' colliders stay off during life, leaving collisions to the main collider;
// ThrowRagdoll turns them on again.
void MonsterDeadEffect::Start() {
    for (auto& ref : rigidbodies)
        if (engine::Rigidbody* body = ref.Get()) SetColliderOn(*body, false);
}

engine::Vector3 MonsterDeadEffect::BlastCentre(engine::Vector3 pos, float height, engine::Vector3 dir) {
    // The centre lies behind the body as seen along dir, so the blast pushes the parts along dir.
    // For height 1 and dir along +z it is at (0, 1, -kBlastBack) from pos.
    return pos + engine::Vector3{0, height, 0} - dir.normalized() * kBlastBack;
}

engine::Vector3 MonsterDeadEffect::BlastVelocity(engine::Vector3 bodyPos, engine::Vector3 centre, float force, float radius,
                                                 float upwards) {
    // The push direction is taken from a point lowered by upwards, which tilts it up, while the
    // falloff below uses the distance to the real centre.
    const engine::Vector3 from = centre - engine::Vector3{0, upwards, 0};
    const engine::Vector3 away = bodyPos - from;
    const float distance = (bodyPos - centre).magnitude();
    if (radius <= 0 || distance >= radius) return {};
    // A part right at the lowered point has no usable direction and is thrown straight up.
    const engine::Vector3 dir = away.sqrMagnitude() > 1e-8f ? away.normalized() : engine::Vector3::up();
    // The speed falls linearly to zero at the radius: force 10, radius 4 and distance 1 give 7.5.
    return dir * (force * (1 - distance / radius));
}

void MonsterDeadEffect::HitEffect(const DamageData& damage) {
    if (!damage.IsHit()) return;
    for (auto& ref : renderers) {
        engine::MeshRenderer* r = ref.Get();
        if (!r) continue;
        // Stops a flash still running on this renderer, so that two tweens do not write the same
        // colour.
        engine::Tween::KillAll(r);
        std::shared_ptr<engine::Material> mat = r->material();
        // Set before the tween is made, so the flash begins at the full hit colour and runs out to
        // clear. The lambdas share ownership of the material, which keeps it alive while they
        // exist.
        mat->SetColor("_Hitcolor", hitStartColor);
        engine::Tween::To<engine::Color>(
            r, [mat] { return mat->GetColor("_Hitcolor"); }, [mat](engine::Color c) { mat->SetColor("_Hitcolor", c); }, kClear,
            hitFlashTime);
    }
}

void MonsterDeadEffect::DeadEffect(engine::Vector3 dir, float force) {
    // Further calls are ignored, so a second killing hit neither throws the ragdoll again nor
    // restarts the wait.
    if (m_isdead) return;
    m_isdead = true;
    // Detached with its world pose kept, so the corpse no longer moves or disappears with its
    // former parent.
    transform().SetParent(nullptr, true);
    for (auto& ref : needhideobjs)
        if (engine::SceneObject* obj = ref.Get()) obj->SetActive(false);
    // The main body, collider and animator are shut down before the ragdoll starts; a running
    // animator would keep posing the parts against the physics.
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) engine::Destroy(body);
    if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
    const engine::Vector3 centre = BlastCentre(transform().position(), forcehight, dir);
    // With a removeTime of zero or less the ragdoll is skipped and the fade starts at the end of
    // this call.
    if (removeTime > 0) ThrowRagdoll(centre, force);
    if (removeeffect) {
        engine::Vector3 at = transform().position();
        // The effect appears at its anchor if there is one, otherwise at the monster's own
        // position.
        if (engine::SceneObject* anchor = removeEffectAnchor.Get()) at = anchor->transform().position();
        if (engine::SceneObject* eff = engine::PrefabInstantiator::Instantiate(*removeeffect, at, engine::Quaternion::identity()))
            engine::Destroy(eff, kDeathEffectSeconds);
    }
    m_fadeWait = removeTime;
    if (m_fadeWait <= 0) StartFade();
}

void MonsterDeadEffect::ThrowRagdoll(engine::Vector3 centre, float force) {
    const int layer = engine::Layers::NameToLayer(kDeadLayer);
    // A missing layer gives only a warning; the parts are thrown all the same.
    if (layer < 0) CombatLog::WarnOnce(std::string("MonsterDeadEffect: no physics layer ") + kDeadLayer + "; the ragdoll keeps its layers");
    for (auto& ref : rigidbodies) {
        engine::Rigidbody* body = ref.Get();
        if (!body) continue;
        SetColliderOn(*body, true);
        if (layer >= 0) body->gameObject().SetLayer(layer);
        // Has to come before the velocity is set, as a kinematic body is not driven by it.
        body->SetIsKinematic(false);
        body->SetFreezeRotation(false);
        // Each part draws its own share of the force, so the parts fly apart instead of moving as
        // one piece.
        const float share = CombatRandom::Range(kMinForceShare, 1);
        body->SetVelocity(body->velocity() + BlastVelocity(body->position(), centre, share * force, kBlastRadius, kBlastUpwards));
    }
}

void MonsterDeadEffect::StartFade() {
    m_fading = true;
    for (size_t i = 0; i < renderers.size(); ++i) {
        engine::MeshRenderer* r = renderers[i].Get();
        if (!r) continue;
        // Fade materials are matched to renderers by index; a shorter list or an empty entry leads
        // to the alpha fade below.
        std::shared_ptr<engine::Material> mat = i < fadeoutmats.size() ? fadeoutmats[i] : nullptr;
        if (!mat) {
            // Without a fade material the renderer's own colour fades out, so the body still
            // melts away rather than vanishing at the end.
            std::shared_ptr<engine::Material> own = r->material();
            engine::Tween::To<float>(
                r, [own] { return own->color().a; },
                [own](float a) {
                    // The colour is read afresh at each step and only its alpha replaced.
                    engine::Color c = own->color();
                    c.a = a;
                    own->SetColor(c);
                },
                0.0f, fadetime);
            continue;
        }
        r->SetMaterial(mat);
        engine::Tween::To<float>(
            r, [mat] { return mat->GetFloat("_AlphaClip2"); }, [mat](float v) { mat->SetFloat("_AlphaClip2", v); }, -1.0f, fadetime);
    }
    // Timed to match the tweens, so the object goes as they finish; a negative fadetime counts as
    // zero.
    engine::Destroy(&gameObject(), std::max(fadetime, 0.0f));
}

void MonsterDeadEffect::Update() {
    if (!m_isdead) return;
    const float dt = engine::Time::deltaTime();
    // The ragdoll falls a little faster than plain gravity; kinematic bodies take no force.
    for (auto& ref : rigidbodies)
        if (engine::Rigidbody* body = ref.Get(); body && !body->isKinematic()) body->SetVelocity(body->velocity() - engine::Vector3{0, kRagdollGravity * dt, 0});
    // Once the fade has begun the countdown stops, so StartFade is not entered again, while the
    // extra pull above goes on until the object is destroyed.
    if (m_fading) return;
    // Scaled time: a removeTime of 2 means two seconds of game time from death to fade, longer in
    // slow motion.
    m_fadeWait -= dt;
    if (m_fadeWait <= 0) StartFade();
}

}  // namespace game
