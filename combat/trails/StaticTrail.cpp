/*
 * Cancels the body's velocity every step and, on request, places it from an offset in the anchor's
 * space that Shoot recorded.
 */
#include "combat/trails/StaticTrail.h"

#include "engine/object/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void StaticTrail::Shoot(engine::Ref<engine::SceneObject> anchor, engine::Rigidbody& rig, engine::Vector3 startPos,
                        engine::Vector3 startVp, float lifetime, EntityGroupType group) {
    Trail::Shoot(anchor, rig, startPos, startVp, lifetime, group);
    if (engine::SceneObject* a = anchor.Get()) m_localPos = a->transform().InverseTransformPoint(startPos);
}

void StaticTrail::Update(engine::Rigidbody& rig, float) {
    CurrectVp = {};
    rig.SetVelocity({});
    if (!m_data.needtoanchor()) return;
    // Once the anchor is gone the body stays where it was last placed.
    if (engine::SceneObject* a = ShootAnchor.Get()) rig.transform().SetPosition(a->transform().TransformPoint(m_localPos));
}

}  // namespace game
