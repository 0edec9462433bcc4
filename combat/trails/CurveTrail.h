#pragma once
// A curve: speed easing, then a turn about the vertical axis at a turn speed that eases too and
// never falls below 0; the sign of yRotateSpeed chooses the side. Monster bullets are slowed at
// launch.
#include <limits>

#include "TrailData.pb.h"
#include "combat/trails/Trail.h"

namespace game {

class CurveTrail : public Trail {
public:
    explicit CurveTrail(const rec::CurveTrailData& data);
    void Shoot(engine::Ref<engine::SceneObject> anchor, engine::Rigidbody& rig, engine::Vector3 startPos,
               engine::Vector3 startVp, float lifetime, EntityGroupType group) override;
    void Update(engine::Rigidbody& rig, float dt) override;
    float TurnSpeed() const { return m_speed; }

private:
    rec::CurveTrailData m_data;
    float m_speed;       // degrees per second, never negative
    bool m_turnsRight;   // towards positive yaw
    // The turn of the last step: without turn easing every step turns by the same angle.
    float m_turnDegrees = std::numeric_limits<float>::quiet_NaN();
    engine::Quaternion m_turn;
};

}  // namespace game
