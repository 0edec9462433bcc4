/*
 * Flies straight: the easing changes the length of the velocity and leaves its direction alone.
 */
#include "combat/trails/LinerTrail.h"

#include "engine/physics/Rigidbody.h"

namespace game {

void LinerTrail::Shoot(engine::Ref<engine::SceneObject> anchor, engine::Rigidbody& rig, engine::Vector3 startPos,
                       engine::Vector3 startVp, float lifetime, EntityGroupType group) {
    Trail::Shoot(anchor, rig, startPos, startVp, lifetime, group);
    // Comes after the base Shoot, which sets the Group and StartVp it reads.
    SlowMonsterBullet(rig);
}

void LinerTrail::Update(engine::Rigidbody& rig, float dt) {
    CurrectVp = EaseSpeed(rig.velocity(), m_data.easetype(), m_data.aceleration(), dt);
    rig.SetVelocity(CurrectVp);
}

}  // namespace game
