#pragma once
// The world energy gauge over the hero: a behaviour on the gauge object, a child of the hero.
// Its material's "_clip" shows the filling part of the current bar; the gauge keeps the camera
// rig's rotation so it always faces the camera.
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class CameraTargets;

class EnergyBar : public engine::Component {
public:
    // A child of this name is the fill's pivot: its x scale shows the filling part of the bar.
    static constexpr const char* kFillName = "fill";

    // Takes the gauge renderer's material (the first renderer below when clipmesh is unset) and
    // the camera rig.
    void Awake() override;
    void LateUpdate() override;
    // e in bars: "_clip" becomes its fractional part.
    void SetEnergy(float e);

    engine::Ref<engine::MeshRenderer> clipmesh;
    const std::shared_ptr<engine::Material>& Material() const { return m_mat; }

private:
    std::shared_ptr<engine::Material> m_mat;
    engine::Ref<CameraTargets> m_camtarget;
    engine::Ref<engine::SceneObject> m_fill;
};

}  // namespace game
