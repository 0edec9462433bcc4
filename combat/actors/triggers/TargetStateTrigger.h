#pragma once
// Fires while the monster AI has no target (type NullEnimy). Never fires without an AI.
#include "combat/actors/TriggerBase.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class TargetStateTrigger : public TriggerBase {
public:
    void Init(const rec::TriggerBaseData& tbd, StateBase& state) override;
    bool IsTrigger() override;

private:
    int m_type = 0;
    engine::Ref<engine::Component> m_ai;
};

}  // namespace game
