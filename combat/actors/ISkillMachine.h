#pragma once
// A machine that runs several skills at once and arbitrates between them by the body parts and
// priorities of their current actions.
#include "combat/actors/IMachine.h"

namespace game {

class SkillState;

class ISkillMachine : public IMachine {
public:
    // False when a running skill other than this one conflicts with it and has a higher priority.
    virtual bool CheckSkillActionPriority(SkillState& skillState) = 0;
    // Ends every running skill other than this one that conflicts with it at a lower or equal priority.
    virtual void StopSkillActionByPriorityActionbody(SkillState& skillState) = 0;
};

}  // namespace game
