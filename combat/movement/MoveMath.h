#pragma once
// Ground-plane vector helpers shared by the movement effects, and the component lookups they
// make when they start.
#include "combat/bodies/ActorPhysics.h"
#include "core/GameEntity.h"
#include "engine/math/Quaternion.h"
#include "combat/trails/Trail.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class IAiTarget;

namespace move {

// v with its vertical part dropped.
inline engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }
// v turned about the vertical axis; positive degrees turn +z towards +x.
inline engine::Vector3 Turn(engine::Vector3 v, float degrees) { return Trail::Turn(v, degrees); }
// The flat direction current turned towards the flat direction target by at most maxRadians
// (target itself when it is that close). A zero vector on either side leaves current as it is.
engine::Vector3 TurnTowards(engine::Vector3 current, engine::Vector3 target, float maxRadians);

// Where the body stands: its separate rigid body when it has one, else the actor's own object.
inline engine::Vector3 BodyPosition(const ActorPhysics& body) {
    const engine::Rigidbody* rig = body.ActorRig();
    return rig ? rig->transform().position() : body.transform().position();
}

// The entity's AI component (as a component, so that it can be held by a Ref), or null.
engine::Ref<engine::Component> AiOf(GameEntity* e);
// The AI's target while both live; null otherwise.
GameEntity* TargetOf(const engine::Ref<engine::Component>& ai);
float AttackRangeOf(const engine::Ref<engine::Component>& ai);

}  // namespace move
}  // namespace game
