#pragma once
// Standing still: zero velocity every step; with needToAnchor the body rides along with the
// shooting anchor at the point where it was made, in the anchor's space.
#include "TrailData.pb.h"
#include "combat/trails/Trail.h"

namespace game {

class StaticTrail : public Trail {
public:
    explicit StaticTrail(const rec::StaticTrailData& data) : m_data(data) {}
    void Shoot(engine::Ref<engine::SceneObject> anchor, engine::Rigidbody& rig, engine::Vector3 startPos,
               engine::Vector3 startVp, float lifetime, EntityGroupType group) override;
    void Update(engine::Rigidbody& rig, float dt) override;

private:
    rec::StaticTrailData m_data;
    engine::Vector3 m_localPos;
};

}  // namespace game
