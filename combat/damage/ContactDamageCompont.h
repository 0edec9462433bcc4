#pragma once
// A monster body that hurts what it touches: every trigger entry of a body with a life queues a
// hit with a fresh attack table of the actor. A behaviour on the actor's body object; which
// bodies can touch is decided by the physics layers, not by faction.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/ICollisionListener.h"

namespace game {

class ActorAttribute;

class ContactDamageCompont : public engine::Component, public engine::ICollisionListener {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<ActorAttribute> actorAttribute;
    std::vector<int> damagelist;

    // The hit point is the touched collider's point nearest to this far behind the body.
    static constexpr float kBehind = 2;
};

}  // namespace game
