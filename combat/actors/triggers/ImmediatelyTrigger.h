#pragma once
// Fires at every test.
#include "combat/actors/TriggerBase.h"

namespace game {

class ImmediatelyTrigger : public TriggerBase {
public:
    bool IsTrigger() override;
};

}  // namespace game
