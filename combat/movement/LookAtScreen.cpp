#include "combat/movement/LookAtScreen.h"

#include "LookAtScreenData.pb.h"
#include "combat/bodies/ActorPhysics.h"
#include "combat/base/FrameState.h"
#include "combat/actors/StateBase.h"
#include "core/CameraTargets.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"

namespace game {

void LookAtScreen::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    // The record has no fields; reading it links its type in, so that content can name it.
    (void)aeb.GetExtension(rec::lookAtScreenData);
    GameEntity* e = state.GetGameEntity().Get();
    m_body = e ? e->GetCom<ActorPhysics>() : nullptr;
}

void LookAtScreen::UpdateEffect(int frame, float) {
    if (FrameState(*m_aeb, frame) != 0) return;
    ActorPhysics* body = m_body.Get();
    const CameraTargets* rig = GameMain::GetIns().cameraTargets.Get();
    if (!body || !rig) return;
    const engine::Vector3 f = rig->transform().forward();
    body->SetTransLook({-f.x, 0, -f.z});
}

}  // namespace game
