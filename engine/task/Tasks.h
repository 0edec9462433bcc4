#pragma once
// Runs Tasks for components. A task's first part runs inside Start, up to its first suspension;
// each later part runs in the Tasks phase of a frame (after every Update, before tweens and
// LateUpdate), at most one part per task per frame, in the order the tasks were started. A task
// started during a frame is stepped from the next frame on.
//
// A task belongs to its owner component and is stopped (its coroutine frame destroyed, locals
// released) once the owner is destroyed or the owner's object is no longer active in the
// hierarchy. Disabling the component alone does not stop it. The owner is checked before every
// step and again at the end of the frame, before destroyed objects are freed, so a frame dies
// while its owner's memory is still there, except when the owner is freed before that check (a
// delayed Destroy, a scene load, World::Reset): then its tasks' frames are destroyed at the next
// step. Locals should therefore reach the owner through a Ref.
//
// An exception a task does not catch is logged with its message and stops that task only.
// Everything here runs on the main thread.
#include <cstddef>

#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/task/Wait.h"

namespace engine {

class Component;

class Tasks {
public:
    // Runs the task's first part now. Refused (a warning, an empty handle, nothing of the task
    // runs) when the task is empty or the owner is not alive and active in the hierarchy.
    static TaskHandle Start(Component& owner, Task task);
    // Stops every task the component owns.
    static void StopAll(Component& owner);
    // Tasks started and neither finished nor stopped.
    static std::size_t RunningCount();
    // Stops every task. Tasks whose owner is gone are let go quietly; the number of tasks still
    // running for a live owner is logged as a leak. The same line is logged at exit.
    static void Reset();

private:
    friend class TaskHandle;
    static bool IsRunning(TaskHandle handle);
    static void Stop(TaskHandle handle);
};

}  // namespace engine
