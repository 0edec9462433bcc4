#pragma once
// The aim ring under the hero: a behaviour on the ring object. The ring is scaled to the aiming
// range (authored with radius 1) and tinted red while the automatic aim holds a target, green
// otherwise, through its material's "_TintColor".
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace game {

class ActorFootHud : public engine::Component {
public:
    // Takes the ring (this object when unset), its renderer (the first below the ring when unset)
    // and that renderer's own material.
    void Awake() override;
    // radius in world units; hasTarget while the automatic aim holds a target.
    void SetAnimRound(float radius, bool hasTarget);

    engine::Ref<engine::SceneObject> amingRound;
    engine::Ref<engine::MeshRenderer> amingRoundRender;

private:
    std::shared_ptr<engine::Material> m_aminMat;
    float m_alpha = 1;  // the ring material's opacity as authored
};

}  // namespace game
