/*
 * Supplies the arc's gravity itself, since CreatRig turns the engine's own gravity off.
 */
#include "combat/trails/ParabolaTrail.h"

#include "core/WVector3.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void ParabolaTrail::Update(engine::Rigidbody& rig, float dt) {
    CurrectVp = rig.velocity() + ToVector3(m_data.gravity()) * dt;
    rig.SetVelocity(CurrectVp);
}

}  // namespace game
