#pragma once
// What a bullet's flying body does when it physically collides: a collision effect, bounces
// counted against the bullet's collision count, and at the last one the floor bullet (on the
// floor) and the bullet's end. A behaviour on the flying body's object.
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/ICollisionListener.h"

namespace rec {
class PrefabData;
}

namespace game {

class DamageAttribute;

class DamageAttributeCompont : public engine::Component, public engine::ICollisionListener {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    int CollisionCount() const { return m_collisionCount; }

    engine::Ref<DamageAttribute> damageAttribute;
    std::shared_ptr<const rec::PrefabData> collisioneffect;
    // Collisions before the bullet ends; 0 or 1 end it at the first.
    int maxCollisionCount = 0;

    static constexpr float kEffectSeconds = 2;
    static constexpr float kFloorHeight = 0.05f;

private:
    int m_collisionCount = 0;
};

}  // namespace game
