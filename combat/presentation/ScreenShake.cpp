/*
 * Sends a single shake request to GameMain's camera when the window opens. The camera is looked up
 * at that moment and not in Init, so a camera replaced in between is still the one that shakes.
 */
#include "combat/presentation/ScreenShake.h"

#include "ScreenShakeData.pb.h"
#include "combat/base/FrameState.h"
#include "combat/actors/StateBase.h"
#include "core/GameCamera.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"

namespace game {

void ScreenShake::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::screenShakeData);
    m_entity = state.GetGameEntity();
}

void ScreenShake::UpdateEffect(int frame, float) {
    if (FrameState(*m_aeb, frame) != 0) return;
    GameEntity* e = m_entity.Get();
    GameCamera* camera = GameMain::GetIns().gameCamera.Get();
    // If the actor or the camera is gone, the shake is dropped and not retried on later frames.
    if (!e || !camera) return;
    camera->ShakeCamera(e->transform().position(), static_cast<ShakeType>(m_data->shaketype()), m_data->shakepower(),
                        m_data->shaketime());
}

}  // namespace game
