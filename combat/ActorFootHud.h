#pragma once
// The aim ring under the hero: scaled to the aiming range, tinted while a target is held. The
// ring's look beyond size and tint belongs to the body-side presentation.
#include "engine/object/Component.h"

namespace game {

class ActorFootHud : public engine::Component {
public:
    // radius in world units; hasTarget while the automatic aim holds a target.
    void SetAnimRound(float radius, bool hasTarget);
    float Radius() const { return m_radius; }
    bool HasTarget() const { return m_hasTarget; }

private:
    float m_radius = 0;
    bool m_hasTarget = false;
};

}  // namespace game
