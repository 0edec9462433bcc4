#pragma once
// The trail record an entity carries beside its body. It keeps the record, the body and a start
// velocity for the skills that read them; it moves nothing itself.
#include "EntityTrailData.pb.h"
#include "core/GameCom.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace game {

class ActorPhysics;

class EntityTrail : public GameCom {
public:
    EntityTrail() : GameCom(GameComType::EntityTrail) {}

    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;
    void GameComStart() override;
    void SetStartVector(engine::Vector3 vp) { m_startVp = vp; }

    const rec::EntityTrailData& Data() const { return m_data; }
    engine::Vector3 StartVector() const { return m_startVp; }
    ActorPhysics* Body() const { return m_actorPhysics.Get(); }

private:
    rec::EntityTrailData m_data;
    engine::Ref<ActorPhysics> m_actorPhysics;
    engine::Vector3 m_startVp;
    float m_detal = 0;
};

}  // namespace game
