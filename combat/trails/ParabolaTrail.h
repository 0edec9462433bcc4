#pragma once
// A gravity arc: the record's gravity is added to the velocity every second. Never slowed.
#include "TrailData.pb.h"
#include "combat/trails/Trail.h"

namespace game {

class ParabolaTrail : public Trail {
public:
    explicit ParabolaTrail(const rec::ParabolaTrailData& data) : m_data(data) {}
    void Update(engine::Rigidbody& rig, float dt) override;
    const rec::ParabolaTrailData& Data() const { return m_data; }

private:
    rec::ParabolaTrailData m_data;
};

}  // namespace game
