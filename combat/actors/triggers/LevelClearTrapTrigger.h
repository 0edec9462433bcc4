#pragma once
// Fires once the map state has no trap left. Never fires on a state that is not a map state.
#include "combat/actors/TriggerBase.h"

namespace game {

class IMapState;

class LevelClearTrapTrigger : public TriggerBase {
public:
    void Init(const rec::TriggerBaseData& tbd, StateBase& state) override;
    bool IsTrigger() override;

private:
    const IMapState* m_map = nullptr;  // the owning state, when it is a map state
};

}  // namespace game
