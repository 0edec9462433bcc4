/*
 * Turns physical collisions of the flying body into an effect and a bounce count, and ends the
 * bullet through its DamageAttribute when the count is reached.
 */
#include "combat/bullets/DamageAttributeCompont.h"

#include "combat/base/CombatAssets.h"
#include "combat/bullets/DamageAttribute.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Layers.h"

namespace game {
namespace {
constexpr float kImpulseMin = 0.0001f;
}

void DamageAttributeCompont::OnCollisionEnter(const engine::Collision& collision) {
    DamageAttribute* damage = damageAttribute.Get();
    if (!damage) return;  // the bullet already ended in this step
    // A collision may come without contact points; the body's own position then stands in.
    const engine::Vector3 point = collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
    if (collisioneffect) {
        engine::Vector3 dir = transform().forward();
        // Tested on the squared length, so impulses up to 0.01 long are too weak to give a
        // direction. The two minus signs cancel: the effect looks along the impulse, or else
        // against the body's forward.
        if (collision.impulse.sqrMagnitude() > kImpulseMin) dir = -collision.impulse;
        CombatAssets::PlaceTimed(collisioneffect.get(), point, CombatAssets::LookAlong(-dir), kEffectSeconds);
    }
    // With a maximum of 3, collisions one and two only bounce and the third goes on to end the
    // bullet.
    if (++m_collisionCount < maxCollisionCount) return;
    const engine::Collider* other = collision.collider.Get();
    if (other && other->gameObject().layer() == engine::Layers::NameToLayer("Floor"))
        damage->BurningFloor({point.x, kFloorHeight, point.z});
    damage->DoDestroy();
}

}  // namespace game
