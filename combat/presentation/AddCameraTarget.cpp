/*
 * Borrows the camera rig for a window and hands it back through GiveBack, which serves both the
 * end frame and the stop of the action. The m_applied flag links the two halves.
 */
#include "combat/presentation/AddCameraTarget.h"

#include "AddCameraTargetData.pb.h"
#include "combat/base/FrameState.h"
#include "combat/actors/StateBase.h"
#include "core/CameraTargets.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"

namespace game {

void AddCameraTarget::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::addCameraTargetData);
    GameEntity* e = state.GetGameEntity().Get();
    m_target = e ? &e->gameObject() : nullptr;
    m_applied = false;
}

void AddCameraTarget::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs == 2) {
        GiveBack();
        return;
    }
    if (fs != 0) return;
    CameraTargets* rig = GameMain::GetIns().cameraTargets.Get();
    engine::SceneObject* target = m_target.Get();
    if (!rig || !target) return;
    rig->SetTargetWeight(target, m_data->cameraweight());
    rig->NeedShowMainTarget = false;
    // Set only after both rig changes are made, so a start without rig or target leaves nothing to
    // undo.
    m_applied = true;
}

void AddCameraTarget::GiveBack() {
    if (!m_applied) return;
    CameraTargets* rig = GameMain::GetIns().cameraTargets.Get();
    if (!rig) return;
    // A target that is gone has already left the rig's list.
    if (engine::SceneObject* target = m_target.Get()) rig->SetTargetWeight(target, 1);
    // Outside the target check: the hero has to be kept on screen again even when the actor is
    // gone.
    rig->NeedShowMainTarget = true;
}

}  // namespace game
