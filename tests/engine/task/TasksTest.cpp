/*
 * Exercises the coroutine task scheduler by starting tasks on a component, stepping whole engine
 * frames by hand and comparing what the tasks recorded. Tasks report through shared pointers: a
 * trace of strings for the order of steps, a counter for released coroutine frames and flags for
 * finished waits. The fixture resets the scheduler, the world and the clock around each test, so
 * the running count and the time scale start fresh. Expected values depend on one rule checked
 * early on: the first part of a task runs inside Start, and later parts run one per frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/task/Tasks.h"

using namespace engine;

namespace {

// Waits are counted in frames of this length, so half a second at normal speed is 0.5 x 60 = 30
// frames.
constexpr float kFrame = 1.0f / 60;

// A plain component for tasks to belong to. The field is written only by a destructor in the late
// destroy test, to force a real memory access to the owner.
struct Owner : Component {
    int touched = 0;
};

// Counts its own destruction, so a test can see that a stopped task's frame was released.
struct Guard {
    // Shared, because the count is read after the guard and the coroutine frame holding it are
    // gone.
    std::shared_ptr<int> released;
    explicit Guard(std::shared_ptr<int> r) : released(std::move(r)) {}
    ~Guard() { ++*released; }
};

using Trace = std::shared_ptr<std::vector<std::string>>;

// Records one entry per part and suspends after each, so it needs as many frames as parts to
// finish. With name "a" and 2 parts, Start records "a0", the first frame "a1" and the second "a
// end". The parameters are taken by value because they live in the coroutine frame across
// suspensions; references to a caller's temporaries would dangle.
Task Steps(Trace trace, std::string name, int parts) {
    for (int i = 0; i < parts; ++i) {
        trace->push_back(name + std::to_string(i));
        co_await NextFrame();
    }
    trace->push_back(name + " end");
}

// Never ends by itself, so the guard's destructor can only run when the scheduler destroys the
// suspended coroutine frame. A rise in the counter is therefore proof of release, not of normal
// completion.
Task HoldGuard(std::shared_ptr<int> released) {
    Guard guard(released);
    while (true) co_await NextFrame();
}

// Turns any kind of wait into a flag the test can poll between frames. The wait is moved out of
// the coroutine's own parameter, so the caller can pass a temporary.
Task WaitThen(Wait wait, std::shared_ptr<bool> done) {
    co_await std::move(wait);
    *done = true;
}

class TasksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tasks::Reset();
        World::Get().Reset();
        Time::Reset();
        object = SceneObject::Create("owner");
        // Both raw pointers refer to things that belong to the world, so they are usable only
        // until the object is destroyed or the world is reset.
        owner = object->AddComponent<Owner>();
    }
    void TearDown() override {
        // The world is emptied before the tasks, the reverse of SetUp, so that tasks a test left
        // running do not meet Tasks::Reset with a live owner, which is the case it reports.
        World::Get().Reset();
        Tasks::Reset();
        Time::Reset();
    }
    // Runs the complete frame driver instead of the task step alone, because several tests depend
    // on how tasks are ordered against Update, LateUpdate and the freeing of destroyed objects.
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) FrameDriver::Get().Frame(kFrame);
    }

    SceneObject* object = nullptr;
    Owner* owner = nullptr;
    Trace trace = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<int> released = std::make_shared<int>(0);
};

// Starts a task from its own Update, once.
struct StartsInUpdate : Component {
    Trace trace;
    bool started = false;
    void Update() override {
        // Update runs every frame; without this flag a second task would start in the second frame
        // and disturb the expected trace.
        if (started) return;
        started = true;
        Tasks::Start(*this, Steps(trace, "u", 1));
        trace->push_back("after start");
    }
};

}  // namespace

TEST_F(TasksTest, FirstPartRunsInsideStartThenOnePartPerFrame) {
    TaskHandle h = Tasks::Start(*owner, Steps(trace, "a", 2));
    EXPECT_EQ(*trace, (std::vector<std::string>{"a0"}));
    // The task is suspended after "a0", so the handle must already report it as running before any
    // frame has passed.
    EXPECT_TRUE(h.IsRunning());
    Frame();
    EXPECT_EQ(*trace, (std::vector<std::string>{"a0", "a1"}));
    Frame();
    EXPECT_EQ(*trace, (std::vector<std::string>{"a0", "a1", "a end"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Tasks::RunningCount(), 0u);
}

TEST_F(TasksTest, TaskStartedDuringAFrameIsSteppedFromTheNextFrame) {
    // From a component's Update (before the Tasks phase of the same frame).
    auto* c = object->AddComponent<StartsInUpdate>();
    c->trace = trace;
    Frame();
    // The task was started before the Tasks phase of this very frame, yet "u end" must not appear:
    // a new task may not take its second part in the frame that started it.
    EXPECT_EQ(*trace, (std::vector<std::string>{"u0", "after start"}));
    Frame();
    EXPECT_EQ(trace->back(), "u end");

    // From inside another task's step.
    trace->clear();
    struct Spawner {
        // A static function with parameters rather than a capturing lambda: parameters are copied
        // into the coroutine frame, while captures would stay in a closure that may be gone at the
        // next step.
        static Task Run(Owner* o, Trace t) {
            co_await NextFrame();
            Tasks::Start(*o, Steps(t, "child", 1));
            t->push_back("spawned");
        }
    };
    Tasks::Start(*owner, Spawner::Run(owner, trace));
    Frame();
    // "child0" comes first because the child's opening part runs nested inside Start, before
    // control returns to the spawner. "child end" has to wait a frame although the scheduler is
    // still in the middle of its walk.
    EXPECT_EQ(*trace, (std::vector<std::string>{"child0", "spawned"}));
    Frame();
    EXPECT_EQ(*trace, (std::vector<std::string>{"child0", "spawned", "child end"}));
}

TEST_F(TasksTest, WaitsEndOnTheirOwnClock) {
    struct Case {
        const char* name;
        bool real;
        float seconds;
        float timeScale;
        int frames;  // frames until done; -1: never within 600 frames
    };
    const Case cases[] = {
        {"scaled half second", false, 0.5f, 1, 30},
        {"scaled at double speed", false, 0.5f, 2, 15},
        {"scaled at time scale 0", false, 0.5f, 0, -1},
        {"real at time scale 0", true, 0.5f, 0, 30},
        {"zero seconds", false, 0, 1, 1},
        {"negative seconds", true, -3, 1, 1},
    };
    LogCapture quiet;  // the endless case is reported by Reset
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        auto done = std::make_shared<bool>(false);
        Tasks::Start(*owner, WaitThen(c.real ? WaitRealSeconds(c.seconds) : WaitSeconds(c.seconds), done));
        int frames = 0;
        // The limit is 10 seconds of frames, twenty times the longest wait, so a wait that stands
        // still ends the loop instead of hanging the test.
        while (!*done && frames < 600) {
            Frame();
            ++frames;
        }
        // A wait that ran into the limit is mapped to -1 to match the table. At time scale 2 each
        // frame counts for 1/30 second, so 0.5 seconds takes 15 frames, and zero or negative waits
        // still cost one frame.
        EXPECT_EQ(*done ? frames : -1, c.frames);
        // Drops the wait that never ended, so it cannot go on beside the next case once the time
        // scale changes.
        Tasks::Reset();
    }
}

TEST_F(TasksTest, WaitUntilIsTestedOncePerStepFromTheNextFrame) {
    auto flag = std::make_shared<bool>(true);
    auto tests = std::make_shared<int>(0);
    auto done = std::make_shared<bool>(false);
    // The condition counts its own calls, which shows both when it is first tested and that it is
    // tested once per frame. Three frames with a false flag give 3 calls, and the fourth frame
    // finds it true and finishes the task.
    Tasks::Start(*owner, WaitThen(WaitUntil([flag, tests] {
                                      ++*tests;
                                      return *flag;
                                  }),
                                  done));
    EXPECT_FALSE(*done);  // already true, but a wait always lasts to the next step
    EXPECT_EQ(*tests, 0);
    *flag = false;
    Frame(3);
    EXPECT_FALSE(*done);
    EXPECT_EQ(*tests, 3);
    *flag = true;
    Frame();
    EXPECT_TRUE(*done);
}

// An awaited task adds no frame of its own on either side. "c0" is recorded within Start, and in
// the second frame "c end" and "parent resumes" follow each other. Only the parent's own NextFrame
// then costs a third frame.
TEST_F(TasksTest, AwaitedChildRunsAtOnceAndParentResumesInTheFrameItEnds) {
    struct Parent {
        static Task Run(Trace t) {
            t->push_back("parent begins");
            co_await Steps(t, "c", 2);
            t->push_back("parent resumes");
            co_await NextFrame();
            t->push_back("parent end");
        }
    };
    Tasks::Start(*owner, Parent::Run(trace));
    EXPECT_EQ(*trace, (std::vector<std::string>{"parent begins", "c0"}));
    Frame(2);
    EXPECT_EQ(*trace, (std::vector<std::string>{"parent begins", "c0", "c1", "c end", "parent resumes"}));
    Frame();
    EXPECT_EQ(trace->back(), "parent end");
}

TEST_F(TasksTest, ExceptionIsLoggedAndStopsOnlyThatTask) {
    struct Throwing {
        // Suspends once before throwing, so the exception comes up in a scheduler step and not
        // inside Start, and has to travel from the child to whoever awaits it.
        static Task Child() {
            co_await NextFrame();
            throw std::runtime_error("child failed");
        }
        static Task Caught(Trace t) {
            try {
                co_await Child();
            } catch (const std::runtime_error& e) {
                t->push_back(std::string("caught ") + e.what());
            }
        }
        // Nothing catches the exception here, so it leaves the outermost task. The guard shows
        // that the locals are still destroyed on that path.
        static Task Uncaught(std::shared_ptr<int> released) {
            Guard guard(released);
            co_await Child();
        }
    };
    LogCapture log;
    TaskHandle other = Tasks::Start(*owner, Steps(trace, "o", 5));
    Tasks::Start(*owner, Throwing::Caught(trace));
    TaskHandle failing = Tasks::Start(*owner, Throwing::Uncaught(released));
    Frame();
    // The bystander was started first and recorded "o1" earlier in this frame, so the caught
    // message is the last entry.
    EXPECT_EQ(trace->back(), "caught child failed");
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(*released, 1);
    // One entry only: the exception that the awaiting parent caught must not be reported as well.
    EXPECT_EQ(log.Count("stopped by an exception: child failed"), 1);
    EXPECT_TRUE(other.IsRunning());
    Frame();
    EXPECT_EQ(trace->back(), "o2");
}

TEST_F(TasksTest, OwnerGoneOrInactiveStopsTheTaskAndReleasesItsFrame) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing and
        // get the object and component passed in.
        void (*act)(SceneObject& obj, Owner& owner);
    };
    const Case cases[] = {
        {"object destroyed", [](SceneObject& o, Owner&) { Destroy(&o); }},
        {"component destroyed", [](SceneObject&, Owner& c) { Destroy(&c); }},
        {"object deactivated", [](SceneObject& o, Owner&) { o.SetActive(false); }},
        {"parent deactivated", [](SceneObject& o, Owner&) { o.transform().parent()->gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* parent = SceneObject::Create("parent");
        // The task sits on a child object so that the last case can switch off the parent: the
        // child's own flag stays untouched, yet the task must stop because the object is no longer
        // active in the hierarchy.
        SceneObject* child = SceneObject::CreateChild("child", parent->transform());
        auto* o = child->AddComponent<Owner>();
        auto gone = std::make_shared<int>(0);
        TaskHandle h = Tasks::Start(*o, HoldGuard(gone));
        Frame();
        ASSERT_TRUE(h.IsRunning());
        c.act(*child, *o);
        Frame();
        EXPECT_EQ(*gone, 1);
        EXPECT_FALSE(h.IsRunning());
        EXPECT_EQ(Tasks::RunningCount(), 0u);
        // The parent outlives every case, so it is removed here, and the frame that follows lets
        // the deferred destroy finish before the next case builds its own pair.
        Destroy(parent);
        Frame();
    }
}

TEST_F(TasksTest, DisablingTheComponentAloneKeepsItsTasks) {
    TaskHandle h = Tasks::Start(*owner, HoldGuard(released));
    // Contrast with the test above: an inactive object stops its tasks, a merely disabled
    // component does not.
    owner->SetEnabled(false);
    Frame();
    EXPECT_TRUE(h.IsRunning());
}

// The frame's locals may still touch the owner: a destroy after the Tasks phase must release
// them before the world frees the owner at the end of the frame (the sanitizer checks the access).
TEST_F(TasksTest, OwnerDestroyedLateInTheFrameIsReleasedBeforeItIsFreed) {
    struct TouchesOwner {
        Owner* owner;
        ~TouchesOwner() { ++owner->touched; }
    };
    struct Holder {
        static Task Run(Owner* o) {
            TouchesOwner t{o};
            while (true) co_await NextFrame();
        }
    };
    // Lives on a separate object, so it is not destroyed along with its victim. LateUpdate comes
    // after the tasks have been stepped, which leaves no further task step in this frame to notice
    // the dead owner.
    struct LateKiller : Component {
        Ref<SceneObject> victim;
        void LateUpdate() override { Destroy(victim.Get()); }
    };
    Tasks::Start(*owner, Holder::Run(owner));
    SceneObject* killer = SceneObject::Create("killer");
    killer->AddComponent<LateKiller>()->victim = object;
    Frame();
    EXPECT_EQ(Tasks::RunningCount(), 0u);
}

TEST_F(TasksTest, StopFromInsideAStepIsSafe) {
    // Shared with the tasks, because each one looks up its victim by index at a time when all five
    // handles have been stored.
    auto handles = std::make_shared<std::vector<TaskHandle>>();
    struct Stopper {
        // Stops the task at index victim of handles (itself included) on its first step.
        static Task Run(std::shared_ptr<std::vector<TaskHandle>> hs, size_t victim, Trace t, std::shared_ptr<int> released) {
            Guard guard(released);
            // This suspension must come before the lookup: the first part runs inside Start,
            // before the returned handle has been added to the vector.
            co_await NextFrame();
            (*hs)[victim].Stop();
            // Reached even by the task that stopped itself, because the stop takes effect at its
            // next suspension. That is why "after stop" appears twice in the trace but "next" only
            // once, from task 1.
            t->push_back("after stop");
            co_await NextFrame();
            t->push_back("next");
        }
    };
    // Task 0 stops itself, task 1 stops task 2 (stepped later in the same frame), task 3 is left
    // alone and task 4 is stopped from outside between frames.
    handles->push_back(Tasks::Start(*owner, Stopper::Run(handles, 0, trace, released)));
    handles->push_back(Tasks::Start(*owner, Stopper::Run(handles, 2, trace, released)));
    handles->push_back(Tasks::Start(*owner, Steps(trace, "victim", 3)));
    handles->push_back(Tasks::Start(*owner, Steps(trace, "bystander", 3)));
    handles->push_back(Tasks::Start(*owner, HoldGuard(released)));
    (*handles)[4].Stop();
    // A task stopped between frames is released at once, without waiting for a step.
    EXPECT_EQ(*released, 1);
    Frame();
    EXPECT_EQ(*released, 2);  // task 0 ran to its next suspension, then died
    EXPECT_FALSE((*handles)[0].IsRunning());
    EXPECT_FALSE((*handles)[2].IsRunning());
    EXPECT_TRUE((*handles)[3].IsRunning());
    Frame();
    EXPECT_EQ(*released, 3);  // task 1 finished
    // "victim1" is missing because task 1 stops task 2 before its turn in the same frame, while
    // the bystander after it keeps its place in the walk.
    EXPECT_EQ(*trace, (std::vector<std::string>{"victim0", "bystander0", "after stop", "after stop", "bystander1", "next",
                                                "bystander2"}));
    (*handles)[0].Stop();  // stopping a stopped task does nothing
}

TEST_F(TasksTest, StopAllStopsOnlyThatOwnersTasks) {
    auto* other = SceneObject::Create("other")->AddComponent<Owner>();
    Tasks::Start(*owner, HoldGuard(released));
    Tasks::Start(*owner, HoldGuard(released));
    TaskHandle kept = Tasks::Start(*other, HoldGuard(released));
    Tasks::StopAll(*owner);
    // Checked without a frame in between, so StopAll has to release the frames itself and not
    // leave them to the next step.
    EXPECT_EQ(*released, 2);
    EXPECT_TRUE(kept.IsRunning());
    EXPECT_EQ(Tasks::RunningCount(), 1u);
}

TEST_F(TasksTest, StartOnAnInactiveObjectIsRefused) {
    LogCapture log;
    object->SetActive(false);
    TaskHandle h = Tasks::Start(*owner, Steps(trace, "a", 1));
    EXPECT_FALSE(h.IsRunning());
    // An empty trace shows that a refused task does not even run its first part, which would
    // otherwise have recorded "a0".
    EXPECT_TRUE(trace->empty());
    EXPECT_TRUE(log.Contains("not active"));
}

TEST_F(TasksTest, ResetReportsTasksStillRunningForLiveOwners) {
    LogCapture log;
    Tasks::Start(*owner, HoldGuard(released));
    Tasks::Start(*owner, HoldGuard(released));
    auto* doomed = SceneObject::Create("doomed")->AddComponent<Owner>();
    Tasks::Start(*doomed, HoldGuard(released));
    Destroy(doomed);  // gone before any step: let go quietly, not counted
    Tasks::Reset();
    // All three frames are released, but the log line counts just the two tasks whose owner was
    // still alive.
    EXPECT_EQ(*released, 3);
    EXPECT_EQ(Tasks::RunningCount(), 0u);
    EXPECT_EQ(log.Count("tasks still running at reset: 2"), 1);
}
