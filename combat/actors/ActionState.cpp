/*
 * Plays an action by mapping logic frames to authored frames and passing each step to the action's
 * effects. Effects may end or restart the action from inside a call, so each walk remembers the
 * run number and stops once it has changed.
 */
#include "combat/actors/ActionState.h"

#include "ActionData.pb.h"
#include "combat/actors/ActionEffectCreater.h"
#include "combat/base/CombatLog.h"
#include "combat/actors/SkillState.h"

namespace game {

// Data and owner are kept by reference, so both must outlive the action.
ActionState::ActionState(engine::Ref<GameEntity> entity, const rec::ActionData& data, SkillState& owner)
    : StateBase(entity, &owner), m_data(data), m_skill(owner), m_framecount(data.framecount()) {
    if (m_framecount < 1) {
        CombatLog::WarnOnce("action \"" + data.actionname() + "\" has framecount " + std::to_string(data.framecount()) +
                            "; it plays as 1 frame");
        m_framecount = 1;
    }
    PlayFrameCount = m_framecount;
}

void ActionState::SetPlayFrameCount(int count) {
    if (count < 1) count = 1;
    PlayFrameCount = count;
    // An action of 10 authored frames set to last 20 logic frames gets a scale of 2.
    m_deltaScale = static_cast<float>(count) / static_cast<float>(m_framecount);
}

void ActionState::StopEffects() {
    // Moved out first: a stop may end or restart this action again.
    std::vector<std::shared_ptr<IActionEffect>> effects = std::move(m_actioneffets);
    m_actioneffets.clear();
    for (auto& e : effects) e->StopEffect();
}

void ActionState::StateStart() {
    const uint32_t run = ++m_run;
    IsEnd = false;
    m_playframe = 0;
    m_crrectframe = 0;
    PlayFrameCount = m_framecount;
    m_deltaScale = 1;
    InitSwtichTrigger(m_data.switchdatas());
    StopEffects();
    if (run != m_run) return;
    // Created in list order: an effect's Init may rescale the clock, and later effects see that.
    m_actioneffets.reserve(static_cast<size_t>(m_data.actioneffects_size()));
    for (const auto& aeb : m_data.actioneffects())
        if (auto e = ActionEffectCreater::CreatActionEffectByData(aeb, *this)) m_actioneffets.push_back(std::move(e));
    for (size_t i = 0; i < m_actioneffets.size(); ++i) {
        // The local copy keeps the effect alive through its call even if that call empties the
        // list.
        std::shared_ptr<IActionEffect> e = m_actioneffets[i];
        e->UpdateEffect(0, m_deltaScale);
        if (run != m_run) return;
    }
}

void ActionState::StateUpdate(float) {
    const uint32_t run = m_run;
    ++m_playframe;
    // 64-bit product: an action left running for hours must not wrap.
    const int64_t target = static_cast<int64_t>(m_playframe) * m_framecount / PlayFrameCount;
    // With 10 authored frames over 20, logic frame 1 gives 10 / 20 = 0 and repeats, and frame 2
    // gives 1 and advances. Over 5, each logic frame plays two authored frames in turn.
    if (target > m_crrectframe) {
        while (m_crrectframe < target) {
            ++m_crrectframe;
            for (size_t i = 0; i < m_actioneffets.size(); ++i) {
                std::shared_ptr<IActionEffect> e = m_actioneffets[i];
                e->UpdateEffect(m_crrectframe, m_deltaScale);
                if (run != m_run) return;
            }
        }
    } else {
        for (size_t i = 0; i < m_actioneffets.size(); ++i) {
            std::shared_ptr<IActionEffect> e = m_actioneffets[i];
            e->RepeatUpdateEffect(m_crrectframe, m_deltaScale);
            if (run != m_run) return;
        }
    }
    // Reached only if no effect ended or restarted the action during this update.
    StateSwitchCheck();
}

void ActionState::StateEnd() {
    // Bumped before the effects stop, so a walk further up the call stack sees that its run is
    // over.
    ++m_run;
    IsEnd = true;
    ClearSwitchTrigger();
    StopEffects();
}

}  // namespace game
