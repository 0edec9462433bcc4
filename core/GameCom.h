#pragma once
// Base class of the gameplay components: an engine component that joins its kind's update list
// while enabled and leaves it when disabled or destroyed.
#include "core/IGameCom.h"
#include "engine/object/Component.h"

namespace game {

class GameCom : public engine::Component, public IGameCom {
public:
    explicit GameCom(GameComType type) : m_type(type) {}

    GameComType GetGameComType() const override { return m_type; }
    void SetGameComType(GameComType type) override;
    engine::Ref<GameEntity> GetGameEntity() const override { return m_entity; }
    void SetGameEntity(engine::Ref<GameEntity> entity) override { m_entity = entity; }

    void Init(GameEntity&, const rec::ComData*) override {}
    void GameComStart() override {}
    void GameComStop() override {}
    void FixUpdate(float) override {}
    // Empty; it tells the update list so, which then stops calling it. An override does not call it.
    void FrameUpdate(float) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    GameComType m_type;
    engine::Ref<GameEntity> m_entity;
};

}  // namespace game
