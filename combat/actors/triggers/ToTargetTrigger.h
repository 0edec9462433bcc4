#pragma once
// Fires when the monster AI has a target closer on the ground plane than the AI's attack range.
#include "combat/actors/TriggerBase.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class GameEntity;

class ToTargetTrigger : public TriggerBase {
public:
    void Init(const rec::TriggerBaseData& tbd, StateBase& state) override;
    bool IsTrigger() override;

    // True when the entity's AI has a target whose ground distance to the entity is below the
    // range its getter picks from the AI; false without an AI.
    template <class RangeOf>
    static bool TargetWithin(const engine::Ref<GameEntity>& entity, const engine::Ref<engine::Component>& ai, RangeOf rangeOf);

private:
    engine::Ref<GameEntity> m_entity;
    engine::Ref<engine::Component> m_ai;
};

}  // namespace game

#include "combat/actors/IAiTarget.h"
#include "core/GameComCast.h"
#include "core/GameEntity.h"

template <class RangeOf>
bool game::ToTargetTrigger::TargetWithin(const engine::Ref<GameEntity>& entity, const engine::Ref<engine::Component>& ai,
                                         RangeOf rangeOf) {
    auto* a = GameComCast::As<IAiTarget>(ai.Get());
    if (!a) return false;
    GameEntity* target = a->GetTarget().Get();
    GameEntity* self = entity.Get();
    if (!target || !self) return false;
    engine::Vector3 d = target->transform().position() - self->transform().position();
    d.y = 0;
    return d.magnitude() < rangeOf(*a);
}
