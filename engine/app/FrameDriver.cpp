/*
 * Runs the phases of a frame in a fixed order, mixing registered hooks with the world's own update
 * passes. The clocks move first, so all later steps read this frame's times.
 */
#include "engine/app/FrameDriver.h"

#include <algorithm>

#include "engine/app/SceneManager.h"
#include "engine/app/Time.h"
#include "engine/object/World.h"

namespace engine {

FrameDriver& FrameDriver::Get() {
    static FrameDriver driver;
    return driver;
}

int FrameDriver::AddHook(FramePhase phase, Hook hook) {
    int id = m_nextId++;
    m_hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void FrameDriver::RemoveHook(int id) {
    std::erase_if(m_hooks, [id](const Entry& e) { return e.id == id; });
}

void FrameDriver::RunPhase(FramePhase phase) {
    for (size_t i = 0; i < m_hooks.size(); ++i) {
        if (m_hooks[i].phase != phase) continue;
        // Running a copy keeps the callable alive if the list changes. The size is read again on
        // each pass, so a hook added to the running phase still runs this frame.
        Hook hook = m_hooks[i].hook;  // a hook may add or remove hooks
        hook();
    }
}

void FrameDriver::Frame(float unscaledSeconds) {
    Time::BeginFrame(unscaledSeconds);
    World& world = World::Get();
    RunPhase(FramePhase::Input);
    world.RunUpdate();
    RunPhase(FramePhase::Tasks);
    RunPhase(FramePhase::Tweens);
    world.RunLateUpdate();
    RunPhase(FramePhase::Render);
    RunPhase(FramePhase::EndOfFrame);
    world.AdvanceDelayedDestroys(Time::deltaTime());
    // Loading before the flush lets the replaced scene's objects go in the same frame.
    SceneManager::Get().ApplyPendingLoad();
    world.FlushDestroyed();
}

}  // namespace engine
