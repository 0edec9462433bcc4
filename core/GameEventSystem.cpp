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
    if (!owner) {
        m_handlers.erase(it);
        return;
    }
    engine::Ref<engine::SceneObject> target(owner);
    std::erase_if(it->second, [&](const HandlerData& h) { return h.target == target; });
}

void GameEventSystem::AddEvent(std::shared_ptr<EventData> event) {
    if (event && !event->IsUsed) m_events.push_back(std::move(event));
}

void GameEventSystem::ExecuteEvent(EventData& event) {
    if (event.IsUsed) return;
    auto it = m_handlers.find(event.ID);
    if (it != m_handlers.end()) {
        // By index with the length read anew: handlers may add or remove handlers of this id.
        for (size_t i = 0;;) {
            auto found = m_handlers.find(event.ID);
            if (found == m_handlers.end() || i >= found->second.size()) break;
            HandlerData& h = found->second[i];
            if (!h.target) {
                found->second.erase(found->second.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            Action action = h.action;  // the handler may remove itself while running
            action(event);
            ++i;
        }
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
    return it == m_handlers.end() ? 0 : it->second.size();
}

}  // namespace game
