#pragma once
// The hit flash and the death of an actor's model: a behaviour on the model. At death the model
// leaves its entity (detached, keeping its world pose), optionally falls as a ragdoll thrown by a
// blast, shows its death effect, and after removeTime seconds of game time fades out and
// destroys itself.
#include <memory>
#include <vector>

#include "combat/base/DamageData.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace rec {
class PrefabData;
}

namespace engine {
class Material;
class MeshRenderer;
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game {

class MonsterDeadEffect : public engine::Component {
public:
    static constexpr float kBlastBack = 2;           // the blast centre sits this far behind the model
    static constexpr float kBlastRadius = 5;
    static constexpr float kBlastUpwards = 2;
    static constexpr float kMinForceShare = 0.6f;
    static constexpr float kDeathEffectSeconds = 2;
    static constexpr float kRagdollGravity = 5;      // extra downward acceleration while dead

    // Takes the renderers below the model when none are set.
    void Awake() override;
    // The ragdoll's colliders stay off until death.
    void Start() override;
    // While dead: the ragdoll's extra fall, then the fade once removeTime has passed.
    void Update() override;

    // Flashes every renderer's "_Hitcolor" from hitStartColor to clear; only for hits.
    void HitEffect(const DamageData& damage);
    // Dies thrown along dir with the force (see the class comment).
    void DeadEffect(engine::Vector3 dir, float force);

    // The blast centre for a model at pos thrown along dir.
    static engine::Vector3 BlastCentre(engine::Vector3 pos, float height, engine::Vector3 dir);
    // The velocity change a blast of force at centre gives a body at bodyPos: along the direction
    // from the centre lowered by `upwards`, falling off linearly to 0 at radius.
    static engine::Vector3 BlastVelocity(engine::Vector3 bodyPos, engine::Vector3 centre, float force, float radius,
                                         float upwards);

    engine::Color hitStartColor{1, 1, 1, 1};
    float hitFlashTime = 0.2f;
    float forcehight = 1;
    std::shared_ptr<const rec::PrefabData> removeeffect;
    float removeTime = 0;
    engine::Ref<engine::SceneObject> removeEffectAnchor;
    float fadetime = 1;
    std::vector<std::shared_ptr<engine::Material>> fadeoutmats;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    std::vector<engine::Ref<engine::SceneObject>> needhideobjs;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;

    bool IsDead() const { return m_isdead; }
    bool Fading() const { return m_fading; }

private:
    void ThrowRagdoll(engine::Vector3 centre, float force);
    void StartFade();

    bool m_isdead = false;
    bool m_fading = false;
    float m_fadeWait = 0;
};

}  // namespace game
