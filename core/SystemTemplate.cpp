/*
 * Runs the logic and frame updates of one list of components. Both go through Walk, which resolves
 * an entry's id before it touches the stored pointer and drops dead entries as it passes.
 * StepUpdate decides whether a step is skipped, and FrameUpdate follows that decision until the
 * next step. m_frameWork counts the entries not marked idle, so a list without frame work costs no
 * walk.
 */
#include "core/SystemTemplate.h"

#include <algorithm>

#include "core/GameComCast.h"
#include "core/GameEntity.h"
#include "core/IGameCom.h"
#include "engine/object/Component.h"

namespace game {

IGameCom* SystemTemplate::Resolve(engine::ObjectId id) {
    return GameComCast::Of(engine::ObjectDB::Resolve(id));
}

void SystemTemplate::Add(engine::Component& c, IGameCom& com) {
    m_list.push_back(c.GetId());
    m_coms.push_back(&com);
    m_idle.push_back(0);
    ++m_frameWork;
}

void SystemTemplate::Remove(const engine::Component& c) {
    // By id: a stale entry may hold the address of a freed component that a new one now reuses.
    auto it = std::find(m_list.begin(), m_list.end(), c.GetId());
    if (it != m_list.end()) EraseAt(static_cast<size_t>(it - m_list.begin()));
}

void SystemTemplate::EraseAt(size_t i) {
    // Must come before m_idle loses the entry; an idle one was already subtracted by MarkIdle.
    if (!m_idle[i]) --m_frameWork;
    m_list.erase(m_list.begin() + static_cast<std::ptrdiff_t>(i));
    m_coms.erase(m_coms.begin() + static_cast<std::ptrdiff_t>(i));
    m_idle.erase(m_idle.begin() + static_cast<std::ptrdiff_t>(i));
}

void SystemTemplate::MarkIdle(size_t i) {
    if (m_idle[i]) return;
    m_idle[i] = 1;
    --m_frameWork;
}

template <class Fn>
void SystemTemplate::Walk(Fn&& fn) {
    for (size_t i = 0; i < m_list.size();) {
        IGameCom* com = engine::ObjectDB::Resolve(m_list[i]) ? m_coms[i] : nullptr;
        if (!com || !com->GetGameEntity()) {
            // i stays as it is, because the next entry has moved into this slot.
            EraseAt(i);
            continue;
        }
        fn(*com, i);
        ++i;
    }
}

void SystemTemplate::StepUpdate(float dt) {
    if (StopFrame) {
        m_stopFrame = true;
        StopFrame = false;
        return;
    }
    m_stopFrame = false;
    Walk([dt](IGameCom& c, size_t) { c.FixUpdate(dt); });
}

void SystemTemplate::FrameUpdate(float dt) {
    if (m_stopFrame || m_frameWork == 0) return;
    Walk([this, dt](IGameCom& c, size_t i) {
        if (m_idle[i]) return;
        // The flag is static and shared by all lists, so it is cleared right before the call it
        // has to describe.
        s_idleFrame = false;
        c.FrameUpdate(dt);
        // The empty default changes nothing, so the member is still at i.
        if (s_idleFrame) MarkIdle(i);
    });
}

}  // namespace game
