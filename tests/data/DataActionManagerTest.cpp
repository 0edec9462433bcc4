// The transaction runner: first part inside AddAction, one pending transaction per caller,
// callbacks only while the caller exists, and the pending entry always freed.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/object/World.h"
#include "engine/task/Wait.h"
#include "tests/data/TransactionFixture.h"

namespace game::test {
namespace {

using TraceLog = std::shared_ptr<std::vector<std::string>>;

// Writes "<name><part>" for each of its parts, one part per frame; optionally throws at the end.
class StepAction : public DataAction {
public:
    // The callback copies the trace pointer and the name because the base class is built before
    // the members exist. Those copies are made before the parameters are moved into the members.
    StepAction(TraceLog trace, std::string name, int parts, engine::Ref<engine::SceneObject> caller, bool throws = false)
        : DataAction(caller, [trace, name](DataAction& a) { trace->push_back(name + " called back " + (a.reslt ? "done" : "failed")); }),
          m_trace(std::move(trace)), m_name(std::move(name)), m_parts(parts), m_throws(throws) {}

    // Waits between parts but not after the last, so three parts span two frame changes and a
    // single part never suspends. The throw comes before the result flag is set, which is why a
    // failing action calls back as failed.
    engine::Task DoAction() override {
        for (int i = 0; i < m_parts; ++i) {
            m_trace->push_back(m_name + std::to_string(i));
            if (i + 1 < m_parts) co_await engine::NextFrame();
        }
        if (m_throws) throw std::runtime_error("broken record");
        reslt = true;
    }

private:
    TraceLog m_trace;
    std::string m_name;
    int m_parts;
    bool m_throws;
};

// All actions of a test and their callbacks write to one shared trace, so its order shows how they
// interleave.
class DataActionManagerTest : public TransactionFixture {
protected:
    TraceLog trace = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<StepAction> Make(std::string name, int parts, engine::Ref<engine::SceneObject> caller, bool throws = false) {
        return std::make_shared<StepAction>(trace, std::move(name), parts, caller, throws);
    }
    std::vector<std::string> Trace() const { return *trace; }
};

TEST_F(DataActionManagerTest, TheFirstPartRunsInsideAddActionAndTheRestOncePerFrame) {
    auto caller = Caller();
    // No frame has run when the trace is checked, so a0 can only have been written inside
    // AddAction.
    EXPECT_TRUE(Runner().AddAction(Make("a", 3, caller)));
    EXPECT_EQ(Trace(), (std::vector<std::string>{"a0"}));
    Frame();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"a0", "a1"}));
    Frame();
    // The last part and the callback fall in the same frame, after which nothing is pending.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"a0", "a1", "a2", "a called back done"}));
    EXPECT_EQ(Runner().PendingCount(), 0u);

    // A routine that ends at once still calls back only in the next frame.
    trace->clear();
    Runner().AddAction(Make("b", 1, caller));
    EXPECT_EQ(Trace(), (std::vector<std::string>{"b0"}));
    // The routine is over, yet its entry stays pending until the callback has been made.
    EXPECT_EQ(Runner().PendingCount(), 1u);
    Frame();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"b0", "b called back done"}));
}

TEST_F(DataActionManagerTest, ASecondActionOfTheSameCallerIsDroppedWhileOthersInterleave) {
    auto screen = Caller("screen");
    auto other = Caller("other");
    EXPECT_TRUE(Runner().AddAction(Make("a", 2, screen)));
    // The refused action is not queued either: its name never shows up in the trace, even after
    // the first one has ended.
    EXPECT_FALSE(Runner().AddAction(Make("dropped", 1, screen)));
    EXPECT_TRUE(Runner().AddAction(Make("b", 2, other)));
    Frame();
    // Actions advance in the order they were added, and the first one's callback comes before the
    // second one's next part in the same frame.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"a0", "b0", "a1", "a called back done", "b1", "b called back done"}));
    // Once the first has ended, the same screen may ask again.
    EXPECT_TRUE(Runner().AddAction(Make("c", 1, screen)));
    Finish();
    EXPECT_EQ(Trace().back(), "c called back done");
}

TEST_F(DataActionManagerTest, ACallerGoneBeforeTheEndGetsNoCallbackButTheRoutineCompletes) {
    auto screen = Caller("screen");
    auto kept = Caller("kept");
    // Marks this caller to outlive the scene change, so the two actions differ only in whether
    // their caller still exists at the end.
    engine::DontDestroyOnLoad(*kept.Get());
    Runner().AddAction(Make("a", 3, screen));
    Runner().AddAction(Make("b", 3, kept));
    Frame();
    // Leaving the scene destroys the screen; the runner survives the scene change.
    engine::World::Get().ReplaceScene("other");
    // The reference tests false once its object has been destroyed, which is how a lost caller can
    // be told from a living one.
    EXPECT_FALSE(screen);
    Finish();
    // a2 is present without a callback line for a: losing the caller silences the callback but
    // does not cut the work short.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"a0", "b0", "a1", "b1", "a2", "b2", "b called back done"}));
    EXPECT_EQ(Runner().PendingCount(), 0u);
}

TEST_F(DataActionManagerTest, AnActionWithoutACallerRunsAndNeverCallsBack) {
    Runner().AddAction(Make("a", 2, nullptr));
    // Accepted although the first is still pending: a null caller does not count as a shared one,
    // so the limit of one transaction per caller does not apply.
    Runner().AddAction(Make("b", 2, nullptr));
    Finish();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
    EXPECT_EQ(Runner().PendingCount(), 0u);
}

TEST_F(DataActionManagerTest, ARoutineThatFailsFreesItsCallerAndIsLogged) {
    auto screen = Caller();
    engine::LogCapture log;
    Runner().AddAction(Make("a", 2, screen, true));
    Finish();
    EXPECT_TRUE(log.Contains("transaction stopped by an error: broken record"));
    EXPECT_EQ(Trace(), (std::vector<std::string>{"a0", "a1", "a called back failed"}));
    // The same caller is accepted again, so the error did not leave its pending entry behind and
    // lock the screen out of further transactions.
    EXPECT_TRUE(Runner().AddAction(Make("b", 1, screen)));
    Finish();
}

}  // namespace
}  // namespace game::test
