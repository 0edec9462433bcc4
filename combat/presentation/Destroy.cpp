/*
 * Hands the actor to the game root for removal when the window opens. Going through RemoveEntity,
 * not destroying directly, leaves the release to the root.
 */
#include "combat/presentation/Destroy.h"

#include "DestroyData.pb.h"
#include "combat/base/FrameState.h"
#include "combat/actors/StateBase.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"

namespace game {

void Destroy::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    (void)aeb.GetExtension(rec::destroyData);  // no fields
    m_entity = state.GetGameEntity();
}

void Destroy::UpdateEffect(int frame, float) {
    if (FrameState(*m_aeb, frame) == 0 && m_entity) GameMain::GetIns().RemoveEntity(m_entity);
}

}  // namespace game
