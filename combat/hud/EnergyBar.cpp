#include "combat/hud/EnergyBar.h"

#include <cmath>

#include "core/CameraTargets.h"
#include "core/GameMain.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void EnergyBar::Awake() {
    if (!clipmesh) clipmesh = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    if (engine::MeshRenderer* mesh = clipmesh.Get()) m_mat = mesh->material();
    if (GameMain::Exists()) m_camtarget = GameMain::GetIns().cameraTargets;
}

void EnergyBar::LateUpdate() {
    if (!m_camtarget && GameMain::Exists()) m_camtarget = GameMain::GetIns().cameraTargets;
    if (CameraTargets* rig = m_camtarget.Get()) transform().SetRotation(rig->transform().rotation());
}

void EnergyBar::SetEnergy(float e) {
    if (m_mat) m_mat->SetFloat("_clip", std::fmod(e, 1.0f));
}

}  // namespace game
