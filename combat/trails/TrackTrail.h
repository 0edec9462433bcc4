#pragma once
// Homing: the flight turns towards the nearest enemy by at most force degrees per second, in the
// ground plane. The target stays chosen while its life exists; without one the bullet flies on
// and searches again every step.
#include "TrailData.pb.h"
#include "combat/trails/Trail.h"

namespace game {

class LifeAttribute;

class TrackTrail : public Trail {
public:
    explicit TrackTrail(const rec::TrackTrailData& data) : m_data(data) {}
    void Shoot(engine::Ref<engine::SceneObject> anchor, engine::Rigidbody& rig, engine::Vector3 startPos,
               engine::Vector3 startVp, float lifetime, EntityGroupType group) override;
    void Update(engine::Rigidbody& rig, float dt) override;
    engine::Ref<LifeAttribute> Target() const { return m_target; }

private:
    void Search(engine::Vector3 point);
    rec::TrackTrailData m_data;
    engine::Ref<LifeAttribute> m_target;
    int m_mask = 0;
};

}  // namespace game
