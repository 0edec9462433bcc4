#pragma once
// A weak handle to a task started with Tasks::Start. Plain data: copy and store it freely; it
// never keeps the task alive. A default handle names no task.
#include <cstdint>

namespace engine {

class TaskHandle {
public:
    TaskHandle() = default;

    // True from Start until the task finishes, throws, or is stopped.
    bool IsRunning() const;
    // Destroys the task's coroutine frame (its locals are released). A task that stops itself
    // runs on to its next suspension, then its frame is destroyed. Stopping a finished or
    // stopped task does nothing.
    void Stop() const;

    uint64_t Id() const { return m_id; }
    bool operator==(const TaskHandle&) const = default;

private:
    friend class Tasks;
    explicit TaskHandle(uint64_t id) : m_id(id) {}
    uint64_t m_id = 0;  // 0 names no task; ids are never reused
};

}  // namespace engine
