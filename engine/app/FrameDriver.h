#pragma once
// Runs one frame: input, Update of every component, tasks, tweens, LateUpdate, render, scene
// loads, end-of-frame destruction. Modules above the object model (tasks, tweens, input, render)
// hook into their phase by registration, so this driver knows none of them.
#include <functional>
#include <vector>

namespace engine {

enum class FramePhase { Input, Tasks, Tweens, Render, EndOfFrame, Count };

class FrameDriver {
public:
    static FrameDriver& Get();

    using Hook = std::function<void()>;
    // Hooks of one phase run in the order added. Returns an id for RemoveHook.
    int AddHook(FramePhase phase, Hook hook);
    void RemoveHook(int id);

    // One whole frame of the given real length in seconds.
    void Frame(float unscaledSeconds);

private:
    void RunPhase(FramePhase phase);
    struct Entry {
        int id;
        FramePhase phase;
        Hook hook;
    };
    std::vector<Entry> m_hooks;
    int m_nextId = 1;
};

}  // namespace engine
