/*
 * Shows the fractional part of an energy value on a gauge and turns the gauge with the camera rig.
 * Awake finds the material and the optional fill pivot that SetEnergy writes to, so it has to run
 * first. Either may be missing, and the other still works.
 */
#include "combat/hud/EnergyBar.h"

#include <algorithm>
#include <cmath>

#include "core/CameraTargets.h"
#include "core/GameMain.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void EnergyBar::Awake() {
    if (engine::Transform* fill = transform().Find(kFillName)) {
        m_fill = &fill->gameObject();
        if (!clipmesh) clipmesh = fill->gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    }
    // Reached when there is no pivot or no renderer below it; a clipmesh set beforehand is kept.
    if (!clipmesh) clipmesh = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    if (engine::MeshRenderer* mesh = clipmesh.Get()) m_mat = mesh->material();
    if (GameMain::Exists()) m_camtarget = GameMain::GetIns().cameraTargets;
}

void EnergyBar::LateUpdate() {
    // The rig may not have been there in Awake, so the lookup is repeated until it succeeds.
    if (!m_camtarget && GameMain::Exists()) m_camtarget = GameMain::GetIns().cameraTargets;
    if (CameraTargets* rig = m_camtarget.Get()) transform().SetRotation(rig->transform().rotation());
}

void EnergyBar::SetEnergy(float e) {
    // 2.75 bars give 0.75, while exactly 3 gives 0, an empty gauge.
    const float part = std::fmod(e, 1.0f);
    if (m_mat) m_mat->SetFloat("_clip", part);
    // The built-in shader does not clip by "_clip": a gauge with a "fill" pivot shows the part
    // by that pivot's width instead.
    if (engine::SceneObject* fill = m_fill.Get()) {
        engine::Vector3 s = fill->transform().localScale();
        fill->transform().SetLocalScale({std::max(part, 0.0f), s.y, s.z});
    }
}

}  // namespace game
