/*
 * The handle holds only an id, so both calls forward to Tasks.
 */
#include "engine/task/TaskHandle.h"

#include "engine/task/Tasks.h"

namespace engine {

bool TaskHandle::IsRunning() const { return Tasks::IsRunning(*this); }

void TaskHandle::Stop() const { Tasks::Stop(*this); }

}  // namespace engine
