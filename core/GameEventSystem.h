#pragma once
// The one event bus of the game. Handlers belong to a scene object and are dropped once it is
// gone. Queued events wait for the next simulated frame; executed events run at once.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/EventData.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace game {

class GameEventSystem {
public:
    using Action = std::function<void(EventData&)>;

    // Lower priorities run first; equal priorities in registration order.
    void AddListener(int eventId, engine::SceneObject* owner, Action action, int priority);
    // A null owner removes every handler of the id. During a delivery the handlers are only
    // marked removed, so the walk in progress never skips a live one; they leave their lists once
    // the outermost delivery ends.
    void RemoveListener(int eventId, engine::SceneObject* owner);
    // Queues the event for the next delivery; an already used event is dropped.
    void AddEvent(std::shared_ptr<EventData> event);
    // Runs the handlers at once and marks the event used.
    void ExecuteEvent(EventData& event);
    // Delivers the queue; events queued meanwhile are delivered in the same pass.
    void DeliverEvents();

    size_t QueuedCount() const { return m_events.size(); }
    size_t HandlerCount(int eventId) const;

private:
    struct HandlerData {
        engine::Ref<engine::SceneObject> target;
        Action action;
        int priority;
        bool removed = false;
        bool Dead() const { return removed || !target; }
    };
    // Drops the handlers marked removed while a delivery ran.
    void SweepRemoved();

    std::map<int, std::vector<HandlerData>> m_handlers;
    int m_walks = 0;  // deliveries in progress (a handler may execute another event)
    std::vector<std::shared_ptr<EventData>> m_events;
};

}  // namespace game
