#include "core/GameEventSystem.h"

#include <algorithm>

namespace game {

void GameEventSystem::AddListener(int eventId, engine::SceneObject* owner, Action action, int priority) {
    auto& list = m_handlers[eventId];
    auto at = std::find_if(list.begin(), list.end(), [priority](const HandlerData& h) { return h.priority > priority; });
    list.insert(at, HandlerData{engine::Ref<engine::SceneObject>(owner), std::move(action), priority});
}

void GameEventSystem::RemoveListener(int eventId, engine::SceneObject* owner) {
    auto it = m_handlers.find(eventId);
    if (it == m_handlers.end()) return;
    const engine::Ref<engine::SceneObject> target(owner);
    auto matches = [&](const HandlerData& h) { return !owner || h.target == target; };
    if (m_walks > 0) {
        for (HandlerData& h : it->second)
            if (matches(h)) h.removed = true;
        return;
    }
    std::erase_if(it->second, matches);
    if (it->second.empty()) m_handlers.erase(it);
}

void GameEventSystem::SweepRemoved() {
    for (auto it = m_handlers.begin(); it != m_handlers.end();) {
        std::erase_if(it->second, [](const HandlerData& h) { return h.removed; });
        it = it->second.empty() ? m_handlers.erase(it) : std::next(it);
    }
}

void GameEventSystem::AddEvent(std::shared_ptr<EventData> event) {
    if (event && !event->IsUsed) m_events.push_back(std::move(event));
}

void GameEventSystem::ExecuteEvent(EventData& event) {
    if (event.IsUsed) return;
    if (m_handlers.contains(event.ID)) {
        ++m_walks;
        // By index with the length read anew: handlers may add handlers of this id. Removed ones
        // stay in place, marked, until the walk is over, so the index never passes a live one.
        for (size_t i = 0;; ++i) {
            auto found = m_handlers.find(event.ID);
            if (found == m_handlers.end() || i >= found->second.size()) break;
            HandlerData& h = found->second[i];
            if (!h.target) h.removed = true;  // its owner is gone: dropped, never called
            if (h.removed) continue;
            Action action = h.action;  // the handler may remove itself while running
            action(event);
        }
        if (--m_walks == 0) SweepRemoved();
    }
    event.IsUsed = true;
}

void GameEventSystem::DeliverEvents() {
    for (size_t i = 0; i < m_events.size(); ++i) {
        std::shared_ptr<EventData> e = m_events[i];
        ExecuteEvent(*e);
    }
    m_events.clear();
}

size_t GameEventSystem::HandlerCount(int eventId) const {
    auto it = m_handlers.find(eventId);
    if (it == m_handlers.end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(), [](const HandlerData& h) { return !h.Dead(); }));
}

}  // namespace game
