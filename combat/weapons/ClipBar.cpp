/*
 * Shows the shots left as a share of the clip size on the gauge mesh. SetClipInfor stores the
 * divisor SetClip uses, so it has to come first; a new size alone does not redraw the share.
 */
#include "combat/weapons/ClipBar.h"

#include "core/CameraTargets.h"
#include "core/GameMain.h"
#include "engine/object/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void ClipBar::Awake() {
    if (!clipmesh) clipmesh = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    if (engine::MeshRenderer* mesh = clipmesh.Get()) m_baseScaleX = mesh->transform().localScale().x;
}

void ClipBar::LateUpdate() {
    if (!GameMain::Exists()) return;
    if (CameraTargets* rig = GameMain::GetIns().cameraTargets.Get()) transform().SetRotation(rig->transform().rotation());
}

void ClipBar::SetClipInfor(int max) {
    m_max = static_cast<float>(max);
    if (engine::MeshRenderer* mesh = clipmesh.Get()) mesh->material()->SetFloat("_roadinglevel", m_max);
}

void ClipBar::SetClip(int clip) {
    m_fraction = m_max > 0 ? static_cast<float>(clip) / m_max : 0.0f;
    engine::MeshRenderer* mesh = clipmesh.Get();
    if (!mesh) return;
    mesh->material()->SetFloat("_clip", m_fraction);
    engine::Vector3 s = mesh->transform().localScale();
    // Scales from the width read in Awake, not the current one, so repeated calls do not compound:
    // 3 shots of 12 give 0.25 of the base width.
    s.x = m_baseScaleX * m_fraction;
    mesh->transform().SetLocalScale(s);
}

}  // namespace game
