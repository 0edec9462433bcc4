#pragma once
// A running action: a frame clock over the action's authored frames and the effects it created at
// its start. One StateUpdate is one logic frame; PlayFrameCount logic frames play framecount
// authored frames, so a rescaled action repeats or skips authored frames evenly.
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/actors/IActionEffect.h"
#include "combat/actors/StateBase.h"

namespace rec {
class ActionData;
}

namespace game {

class SkillState;

class ActionState : public StateBase {
public:
    // owner is the skill this action belongs to; it owns the action for its whole life.
    ActionState(engine::Ref<GameEntity> entity, const rec::ActionData& data, SkillState& owner);

    void StateStart() override;
    void StateUpdate(float dl) override;
    void StateEnd() override;

    // Makes the action last count logic frames (at least 1).
    void SetPlayFrameCount(int count);
    int GetCurrectFrame() const { return m_crrectframe; }
    // The authored frame count; a record below 1 counts as 1.
    int FrameCount() const { return m_framecount; }
    const rec::ActionData& Data() const { return m_data; }
    SkillState& Skill() const { return m_skill; }
    size_t EffectCount() const { return m_actioneffets.size(); }

    int PlayFrameCount;  // logic frames the action takes to play its authored frames
    int m_playframe = 0;  // logic frames played
    int m_crrectframe = 0;  // current authored frame
    float m_deltaScale = 1;  // PlayFrameCount / framecount

private:
    void StopEffects();

    const rec::ActionData& m_data;
    SkillState& m_skill;
    int m_framecount;
    // Bumped at every start and end: an effect call that ended or restarted this action is seen
    // by the walk that made it, which then stops.
    uint32_t m_run = 0;
    std::vector<std::shared_ptr<IActionEffect>> m_actioneffets;
};

}  // namespace game
