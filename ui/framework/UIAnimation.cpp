/*
 * Runs a coroutine that waits through the list entry by entry, while m_step exposes its progress.
 */
#include "ui/framework/UIAnimation.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"

namespace game {

void UIAnimation::Play() {
    // The previous run is stopped first, since two routines would both advance m_step.
    m_play.Stop();
    m_step = 0;
    m_play = engine::Tasks::Start(*this, Run());
}

// Searches by sortID, whereas Run goes by list position, so the two agree only if the list is
// sorted.
const UIAnimationData* UIAnimation::GetanimationBySortID(int sortid) const {
    for (const UIAnimationData& data : animationlist)
        if (data.sortID == sortid) return &data;
    return nullptr;
}

engine::Task UIAnimation::Run() {
    for (m_step = 0; m_step < animationlength; ++m_step) {
        // The steps keep time only: nothing of an entry is applied to its target.
        if (m_step >= static_cast<int>(animationlist.size())) {
            engine::LogWarning("UIAnimation on " + gameObject().name() + ": length " + std::to_string(animationlength) +
                               " runs past its " + std::to_string(animationlist.size()) + " entries; it ends there");
            break;
        }
        co_await engine::WaitSeconds(animationlist[static_cast<size_t>(m_step)].time);
    }
    // Also reached after the early break, so step() reports the end either way.
    m_step = animationlength;
}

}  // namespace game
