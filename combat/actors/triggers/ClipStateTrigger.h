#pragma once
// Fires on the state of the current weapon's clip: ClipEmpty at no shot left, ClipFull when it
// holds exactly the whole part of the ClipNumber attribute (and at least one shot); with
// isActionEnd only once its action has reached its last authored frame.
#include "combat/actors/TriggerBase.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class ActionState;
class ActorAttribute;

class ClipStateTrigger : public TriggerBase {
public:
    void Init(const rec::TriggerBaseData& tbd, StateBase& state) override;
    bool IsTrigger() override;

private:
    int m_clipState = 0;
    bool m_isActionEnd = false;
    ActionState* m_act = nullptr;  // the owning state, when it is an action
    engine::Ref<engine::Component> m_weapon;
    engine::Ref<ActorAttribute> m_att;
};

}  // namespace game
