#pragma once
// The contract of every gameplay component. Only the update list of its kind calls FixUpdate and
// FrameUpdate; components never tick themselves from engine callbacks.
#include "core/GameComType.h"
#include "engine/object/Ref.h"

namespace rec {
class ComData;
}

namespace game {

class GameEntity;

class IGameCom {
public:
    virtual ~IGameCom() = default;

    virtual GameComType GetGameComType() const = 0;
    virtual void SetGameComType(GameComType type) = 0;
    // The owning entity; null until set.
    virtual engine::Ref<GameEntity> GetGameEntity() const = 0;
    virtual void SetGameEntity(engine::Ref<GameEntity> entity) = 0;

    // Configures from the record. The record may be null or of another kind; each component then
    // takes it as absent.
    virtual void Init(GameEntity& gameEntity, const rec::ComData* cd) = 0;
    // Once after every component of a new entity exists.
    virtual void GameComStart() = 0;
    // Once before the component is destroyed by its entity.
    virtual void GameComStop() = 0;
    // One logic step; dt is always the step length.
    virtual void FixUpdate(float dt) = 0;
    // Once per rendered frame; dt is the scaled frame time.
    virtual void FrameUpdate(float dt) = 0;
};

}  // namespace game
