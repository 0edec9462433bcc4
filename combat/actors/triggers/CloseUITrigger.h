#pragma once
// Fires on the screen on top of the current scene's stack: Equal when it is the named screen,
// NotEqual when it is another one or no screen is open.
#include "combat/actors/TriggerBase.h"

namespace game {

class CloseUITrigger : public TriggerBase {
public:
    void Init(const rec::TriggerBaseData& tbd, StateBase& state) override;
    bool IsTrigger() override;

private:
    int m_uiType = 0;
    int m_check = 0;
};

}  // namespace game
