/*
 * Checks in which order an event bus calls its handlers and how queueing, removal, destroyed
 * owners and pausing affect that. Handlers made by Record append their name to a list, which the
 * tests compare with the expected calls. An event reaches them either at once through ExecuteEvent
 * or later through AddEvent followed by DeliverEvents. The last test uses the root's own bus,
 * where running a frame does the delivery.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/GameEventSystem.h"
#include "tests/core/CoreFixture.h"

namespace game::test {
namespace {

class GameEventSystemTest : public CoreFixture {
protected:
    GameEventSystem bus;
    std::vector<std::string> calls;
    // The handler owns its copy of the name but holds a plain pointer to the fixture, so it may
    // run only while the test object lives.
    GameEventSystem::Action Record(std::string name) {
        return [this, name](EventData&) { calls.push_back(name); };
    }
};

TEST_F(GameEventSystemTest, PrioritiesRunLowFirstThenInRegistrationOrder) {
    auto* obj = engine::SceneObject::Create("listener");
    // Handler 1 is registered second yet runs first, since 1 is below 10. The two handlers with
    // priority 10 tie and keep the order in which they were added.
    bus.AddListener(GameEvent::CurrencyChange, obj, Record("10a"), 10);
    bus.AddListener(GameEvent::CurrencyChange, obj, Record("1"), 1);
    bus.AddListener(GameEvent::CurrencyChange, obj, Record("10b"), 10);
    EventData e(GameEvent::CurrencyChange);
    bus.ExecuteEvent(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "10a", "10b"}));
    // Execution marks the event as used, and this mark is what keeps a queued copy of it from
    // being delivered again.
    EXPECT_TRUE(e.IsUsed);
}

TEST_F(GameEventSystemTest, QueuedThenExecutedEventReachesHandlersOnce) {
    auto* obj = engine::SceneObject::Create("listener");
    bus.AddListener(GameEvent::EquipChange, obj, Record("h"), 10);
    auto e = std::make_shared<EventData>(GameEvent::EquipChange);
    // The same event gets three chances to be handled: two queue entries and one direct execution.
    // Only the direct one calls the handler, and DeliverEvents then passes over both entries.
    bus.AddEvent(e);
    bus.AddEvent(e);
    bus.ExecuteEvent(*e);
    bus.DeliverEvents();
    EXPECT_EQ(calls.size(), 1u);
    bus.AddEvent(e);  // used: dropped
    EXPECT_EQ(bus.QueuedCount(), 0u);
}

TEST_F(GameEventSystemTest, RemoveListenerWithNullTargetRemovesEveryHandler) {
    auto* a = engine::SceneObject::Create("a");
    auto* b = engine::SceneObject::Create("b");
    bus.AddListener(GameEvent::TaskChange, a, Record("a"), 10);
    bus.AddListener(GameEvent::TaskChange, b, Record("b"), 10);
    bus.AddListener(GameEvent::TalentChange, a, Record("t"), 10);
    // The only handler of this event belongs to a, so removing by owner b must match nothing.
    bus.RemoveListener(GameEvent::TalentChange, b);  // not its handler: stays
    EXPECT_EQ(bus.HandlerCount(GameEvent::TalentChange), 1u);
    bus.RemoveListener(GameEvent::TaskChange, nullptr);
    EXPECT_EQ(bus.HandlerCount(GameEvent::TaskChange), 0u);
}

TEST_F(GameEventSystemTest, HandlerOfDestroyedOwnerIsDroppedNotCalled) {
    auto* a = engine::SceneObject::Create("a");
    bus.AddListener(GameEvent::ExpChange, a, Record("a"), 10);
    engine::Destroy(a);
    EventData e(GameEvent::ExpChange);
    // No RemoveListener is called for the destroyed owner; after this execution the bus must have
    // dropped its handler by itself.
    bus.ExecuteEvent(e);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(bus.HandlerCount(GameEvent::ExpChange), 0u);
}

TEST_F(GameEventSystemTest, RemovalsDuringAWalkNeverSkipALiveHandler) {
    // Three handlers a, b, c; a's handler removes the named owner's handlers while it runs.
    struct Case {
        const char* removes;  // "a", "b", "all" (null owner) or "" (nothing)
        std::vector<std::string> called;
        // Number of handlers still registered after the first event, and so also the number of
        // calls the second event must cause.
        size_t left;
    } cases[] = {
        {"a", {"a", "b", "c"}, 2},  // itself: the next one still runs
        {"b", {"a", "c"}, 2},       // a later one: not called
        {"all", {"a"}, 0},
        {"", {"a", "b", "c"}, 3},
    };
    for (const Case& c : cases) {
        // Each case gets its own bus, so handlers and removals of one case can't reach the next.
        GameEventSystem events;
        calls.clear();
        auto* a = engine::SceneObject::Create("a");
        auto* b = engine::SceneObject::Create("b");
        auto* other = engine::SceneObject::Create("c");
        // A std::string, because comparing the const char* with a literal by == would compare
        // addresses, not text.
        const std::string removes = c.removes;
        // The owners are captured by value and the rest by reference, which is fine because the
        // bus and the string live to the end of this pass of the loop. This handler is registered
        // first at equal priority, so it always acts while b and c are still to come.
        events.AddListener(GameEvent::TaskChange, a, [&, a, b](EventData&) {
            calls.push_back("a");
            if (removes == "a") events.RemoveListener(GameEvent::TaskChange, a);
            if (removes == "b") events.RemoveListener(GameEvent::TaskChange, b);
            if (removes == "all") events.RemoveListener(GameEvent::TaskChange, nullptr);
        }, 10);
        events.AddListener(GameEvent::TaskChange, b, Record("b"), 10);
        events.AddListener(GameEvent::TaskChange, other, Record("c"), 10);
        EventData e(GameEvent::TaskChange);
        events.ExecuteEvent(e);
        EXPECT_EQ(calls, c.called) << removes;
        EXPECT_EQ(events.HandlerCount(GameEvent::TaskChange), c.left) << removes;
        // The first event is used up by its execution, so a new one is needed to show which
        // handlers are left.
        EventData again(GameEvent::TaskChange);
        calls.clear();
        events.ExecuteEvent(again);
        EXPECT_EQ(calls.size(), c.left) << removes;  // the removed stay removed
    }
}

TEST_F(GameEventSystemTest, EventQueuedDuringDeliveryIsDeliveredInTheSamePass) {
    auto* obj = engine::SceneObject::Create("listener");
    bus.AddListener(GameEvent::CurrencyChange, obj,
                    [&](EventData&) {
                        calls.push_back("currency");
                        // The queue grows while it is being walked. The equip handler queues
                        // nothing more, so the pass ends with an empty queue.
                        bus.AddEvent(std::make_shared<EventData>(GameEvent::EquipChange));
                    },
                    10);
    bus.AddListener(GameEvent::EquipChange, obj, Record("equip"), 10);
    bus.AddEvent(std::make_shared<EventData>(GameEvent::CurrencyChange));
    bus.DeliverEvents();
    EXPECT_EQ(calls, (std::vector<std::string>{"currency", "equip"}));
    EXPECT_EQ(bus.QueuedCount(), 0u);
}

TEST_F(GameEventSystemTest, QueuedEventsWaitWhilePaused) {
    GameMain& root = Root();
    auto* obj = engine::SceneObject::Create("listener");
    root.GetGameEventSystem().AddListener(GameEvent::CurrencyChange, obj, Record("h"), 10);
    // While the pause state isn't zero, a frame leaves the queue alone. The event is kept, not
    // lost, and the first frame after the pause delivers it once.
    root.PauseState = 1;
    root.GetGameEventSystem().AddEvent(std::make_shared<EventData>(GameEvent::CurrencyChange));
    Frame();
    EXPECT_TRUE(calls.empty());
    root.PauseState = 0;
    Frame();
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
}  // namespace game::test
