/*
 * Copies the trail section of the component record, or an empty one when it is absent, and looks
 * up the entity's ActorPhysics when the component starts.
 */
#include "combat/bodies/EntityTrail.h"

#include "ComData.pb.h"
#include "combat/bodies/ActorPhysics.h"
#include "core/GameEntity.h"

namespace game {

void EntityTrail::Init(GameEntity&, const rec::ComData* cd) {
    m_data = cd && cd->has_entitytraildata() ? cd->entitytraildata() : rec::EntityTrailData{};
    m_detal = 0;
}

void EntityTrail::GameComStart() {
    GameEntity* e = GetGameEntity().Get();
    m_actorPhysics = e ? e->GetCom<ActorPhysics>() : nullptr;
    m_detal = 0;
}

}  // namespace game
