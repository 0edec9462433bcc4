#include "engine/task/Tasks.h"

#include "engine/object/World.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace engine {
namespace {

// One started task. Entries are never erased while a step or a Start may hold a pointer to one:
// a stopped entry only loses its task and is compacted away at the end of the next step.
struct Entry {
    uint64_t id = 0;
    Ref<Component> owner;
    Task task;            // empty once finished or stopped
    Task::Handle root;    // the task's coroutine while task is not empty
    long startFrame = 0;  // the frame Start ran in; that frame's step skips the entry
    bool running = false;  // one of its coroutines is executing right now
    bool stopRequested = false;
};

struct Registry {
    std::vector<std::unique_ptr<Entry>> entries;
    uint64_t nextId = 1;
    bool hooked = false;
    bool stepping = false;
};

// Never destroyed: the exit report runs from an atexit handler registered after the object
// table, the world and the frame driver exist, so it runs while they are still alive.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

bool OwnerActive(const Entry& e) {
    Component* c = e.owner.Get();
    return c && c->gameObject().activeInHierarchy();
}

std::string OwnerName(const Entry& e) {
    Component* c = e.owner.Get();
    return c ? "'" + c->gameObject().name() + "'" : "a destroyed component";
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

Entry* Find(uint64_t id) {
    if (id == 0) return nullptr;
    for (auto& e : registry().entries)
        if (e->id == id) return e.get();
    return nullptr;
}

// Destroys the entry's coroutine frames. The task is moved out first: destructors of its locals
// may start or stop tasks, this one included.
void Kill(Entry& e) {
    e.stopRequested = false;
    e.root = {};
    Task dying = std::move(e.task);
}

Task::Handle Leaf(Task::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

// Whether the leaf's wait is over, counting this frame's time.
bool WaitOver(TaskWait& w) {
    switch (w.kind) {
        case TaskWait::Kind::NextFrame: return true;
        case TaskWait::Kind::ScaledSeconds: w.elapsed += Time::deltaTime(); break;
        case TaskWait::Kind::RealSeconds: w.elapsed += Time::unscaledDeltaTime(); break;
        case TaskWait::Kind::Until: return !w.until || w.until();
    }
    // A little slack so that n frames of length t/n end a wait of t despite float rounding.
    return w.elapsed + 1e-6 >= w.seconds;
}

void Resume(Entry& e, Task::Handle leaf, Task::Handle root) {
    leaf.promise().wait = {};
    e.running = true;
    leaf.resume();
    e.running = false;
    if (root.done()) {
        if (std::exception_ptr error = root.promise().error)
            LogError("task on " + OwnerName(e) + " stopped by an exception: " + Describe(error));
        Kill(e);
    } else if (e.stopRequested || !OwnerActive(e)) {
        Kill(e);
    }
}

void StepEntry(Entry& e, long frame) {
    if (!e.task.Valid() || e.running) return;
    if (!OwnerActive(e)) {
        Kill(e);
        return;
    }
    if (e.startFrame == frame) return;
    Task::Handle leaf = Leaf(e.root);
    // A wait condition is user code: it may stop this very task, which then dies after the test.
    bool over = false;
    std::exception_ptr error;
    e.running = true;
    try {
        over = WaitOver(leaf.promise().wait);
    } catch (...) {
        error = std::current_exception();
    }
    e.running = false;
    if (error) LogError("task on " + OwnerName(e) + " stopped: its wait condition threw: " + Describe(error));
    if (error || e.stopRequested || !OwnerActive(e)) {
        Kill(e);
        return;
    }
    if (over) Resume(e, leaf, e.root);
}

void Compact() {
    std::erase_if(registry().entries, [](const auto& e) { return !e->task.Valid() && !e->running; });
}

// The Tasks phase: one step for every task that existed when the phase began.
void Step() {
    Registry& r = registry();
    if (r.stepping) return;  // a task ran a whole frame from inside its own step
    r.stepping = true;
    long frame = Time::frameCount();
    std::size_t count = r.entries.size();
    for (std::size_t i = 0; i < count; ++i) StepEntry(*r.entries[i], frame);
    Compact();
    r.stepping = false;
}

// The end of the frame: owners destroyed or deactivated after the Tasks phase lose their tasks
// before the world frees them.
void Sweep() {
    Registry& r = registry();
    for (std::size_t i = 0; i < r.entries.size(); ++i) {
        Entry& e = *r.entries[i];
        if (e.task.Valid() && !e.running && !OwnerActive(e)) Kill(e);
    }
}

// Stops every task; returns how many had a live, active owner.
std::size_t StopEverything() {
    Registry& r = registry();
    std::size_t alive = 0;
    for (std::size_t i = 0; i < r.entries.size(); ++i)
        if (r.entries[i]->task.Valid() && OwnerActive(*r.entries[i])) ++alive;
    // Destructors of locals may start new tasks; those are stopped by the next round.
    while (!r.entries.empty()) {
        std::vector<std::unique_ptr<Entry>> dying;
        dying.swap(r.entries);
        for (auto& e : dying) Kill(*e);
    }
    return alive;
}

void ReportAtExit() {
    if (registry().stepping) return;
    std::size_t alive = StopEverything();
    if (alive > 0) LogWarning("tasks still running at exit: " + std::to_string(alive));
}

void EnsureHooked() {
    Registry& r = registry();
    if (r.hooked) return;
    r.hooked = true;
    FrameDriver::Get().AddHook(FramePhase::Tasks, [] { Step(); });
    FrameDriver::Get().AddHook(FramePhase::EndOfFrame, [] { Sweep(); });
    // Stops an owner's tasks the moment it is destroyed or deactivated, while it still exists.
    World::Get().AddStopListener([](Component& c) { Tasks::StopAll(c); });
    std::atexit(ReportAtExit);
}

bool AnyRunning() {
    for (auto& e : registry().entries)
        if (e->running) return true;
    return false;
}

}  // namespace

TaskHandle Tasks::Start(Component& owner, Task task) {
    if (!task.Valid()) {
        LogWarning("Tasks::Start: empty task on '" + owner.gameObject().name() + "'");
        return {};
    }
    if (!owner.IsAlive() || !owner.gameObject().activeInHierarchy()) {
        LogWarning("Tasks::Start: '" + owner.gameObject().name() + "' is not active; task not started");
        return {};
    }
    EnsureHooked();
    Registry& r = registry();
    auto entry = std::make_unique<Entry>();
    Entry& e = *entry;
    e.id = r.nextId++;
    e.owner = Ref<Component>(owner);
    e.task = std::move(task);
    e.root = e.task.m_handle;
    e.startFrame = Time::frameCount();
    r.entries.push_back(std::move(entry));
    Resume(e, e.root, e.root);
    return TaskHandle(e.id);
}

void Tasks::StopAll(Component& owner) {
    ObjectId id = owner.GetId();
    Registry& r = registry();
    for (std::size_t i = 0; i < r.entries.size(); ++i)
        if (r.entries[i]->owner.Id() == id) Stop(TaskHandle(r.entries[i]->id));
}

std::size_t Tasks::RunningCount() {
    std::size_t n = 0;
    for (auto& e : registry().entries)
        if (e->task.Valid() && !e->stopRequested) ++n;
    return n;
}

void Tasks::Reset() {
    if (AnyRunning()) {
        LogError("Tasks::Reset called from inside a task; ignored");
        return;
    }
    std::size_t alive = StopEverything();
    if (alive > 0) LogWarning("tasks still running at reset: " + std::to_string(alive));
}

bool Tasks::IsRunning(TaskHandle handle) {
    Entry* e = Find(handle.m_id);
    return e && e->task.Valid() && !e->stopRequested;
}

void Tasks::Stop(TaskHandle handle) {
    Entry* e = Find(handle.m_id);
    if (!e || !e->task.Valid()) return;
    if (e->running)
        e->stopRequested = true;
    else
        Kill(*e);
}

}  // namespace engine
