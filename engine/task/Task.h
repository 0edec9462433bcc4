#pragma once
// The return type of a frame-stepped coroutine. A Task owns its coroutine frame until it is handed
// to Tasks::Start (which runs it for a component) or awaited by another task (which runs it as a
// child); dropping a Task that was never started destroys the frame without running any of it.
//
//     engine::Task Blink(engine::Ref<Lamp> lamp) {
//         while (true) {
//             co_await engine::WaitSeconds(0.5f);
//             if (Lamp* l = lamp.Get()) l->Toggle();
//         }
//     }
//
// Parameters are copied into the frame, so pass them by value (Refs, not raw pointers), and do not
// make a capturing lambda a coroutine: the closure dies before the task's later parts run.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended coroutine waits for; the scheduler tests it once per frame step.
struct TaskWait {
    enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Until };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
    double elapsed = 0;  // seconds counted so far on the chosen clock
    std::function<bool()> until;
};

class Task {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    // False for a default-constructed or moved-from task.
    bool Valid() const { return static_cast<bool>(m_handle); }

    // `co_await SomeTask()` runs the task as a child: it starts at once, the parent is suspended
    // until it finishes and resumes in the same frame step. An exception the child does not catch
    // is rethrown in the parent.
    class ChildAwaiter;
    ChildAwaiter operator co_await() && noexcept;

private:
    friend class Tasks;
    explicit Task(Handle h) : m_handle(h) {}
    void Reset();
    Handle m_handle;
};

// The promise of every Task coroutine. Its fields are kept for the scheduler and the awaiters.
class Task::promise_type {
public:
    // User-provided: a promise that is an aggregate would be initialised from the coroutine's own
    // arguments (parenthesised aggregate initialisation) instead of being default-constructed.
    promise_type() {}

    Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
    // Nothing runs until Tasks::Start or an awaiting parent resumes the coroutine.
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        // A child hands control straight back to its parent; a root returns to whoever resumed it.
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            Handle parent = h.promise().parent;
            if (parent) return parent;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    TaskWait wait;
    Handle parent;  // set while this task runs as a child
    Handle child;   // set while this task awaits a child
    std::exception_ptr error;
};

class Task::ChildAwaiter {
public:
    explicit ChildAwaiter(Task child) : m_child(std::move(child)) {}
    bool await_ready() const noexcept { return !m_child.m_handle; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        m_parent = parent;
        parent.promise().child = m_child.m_handle;
        m_child.m_handle.promise().parent = parent;
        return m_child.m_handle;  // the child's first part runs now
    }
    void await_resume() {
        if (!m_child.m_handle) return;
        m_parent.promise().child = {};
        if (std::exception_ptr e = m_child.m_handle.promise().error) std::rethrow_exception(e);
    }

private:
    Task m_child;  // destroyed with the awaiting frame, so a stopped parent frees its child too
    Handle m_parent;
};

inline Task::ChildAwaiter Task::operator co_await() && noexcept { return ChildAwaiter(std::move(*this)); }

inline Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        Reset();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

inline void Task::Reset() {
    if (m_handle) std::exchange(m_handle, {}).destroy();
}

}  // namespace engine
