#pragma once
// Fires on the entity's own life: with isMore at or above the share, otherwise below it; at once
// when the entity has no life (none, or it is gone with the death).
#include "combat/actors/TriggerBase.h"
#include "engine/object/Ref.h"

namespace game {

class LifeAttribute;

class TargetHpTrigger : public TriggerBase {
public:
    void Init(const rec::TriggerBaseData& tbd, StateBase& state) override;
    bool IsTrigger() override;

private:
    float m_percent = 0;
    bool m_isMore = false;
    engine::Ref<LifeAttribute> m_life;
};

}  // namespace game
