#pragma once
// Fires when the monster AI has a target closer on the ground plane than the AI's warning range.
#include "combat/actors/TriggerBase.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class GameEntity;

class WarningTrigger : public TriggerBase {
public:
    void Init(const rec::TriggerBaseData& tbd, StateBase& state) override;
    bool IsTrigger() override;

private:
    engine::Ref<GameEntity> m_entity;
    engine::Ref<engine::Component> m_ai;
};

}  // namespace game
