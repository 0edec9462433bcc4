#pragma once
// Straight flight with speed easing; monster bullets are slowed at launch.
#include "TrailData.pb.h"
#include "combat/trails/Trail.h"

namespace game {

class LinerTrail : public Trail {
public:
    explicit LinerTrail(const rec::LinerTrailData& data) : m_data(data) {}
    void Shoot(engine::Ref<engine::SceneObject> anchor, engine::Rigidbody& rig, engine::Vector3 startPos,
               engine::Vector3 startVp, float lifetime, EntityGroupType group) override;
    void Update(engine::Rigidbody& rig, float dt) override;

private:
    rec::LinerTrailData m_data;
};

}  // namespace game
