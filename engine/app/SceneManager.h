#pragma once
// Scenes by name. A scene is a builder function that fills a fresh scene with its objects.
// LoadScene replaces the current scene at the end of the frame; LoadSceneAsync does the same
// over a few frames and reports progress.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class AsyncOperation {
public:
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }

private:
    friend class SceneManager;
    float m_progress = 0;
    bool m_done = false;
};

class SceneManager {
public:
    static SceneManager& Get();

    using Builder = std::function<void()>;
    // The builder runs with the new, empty scene current.
    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return m_builders.count(name) > 0; }

    // Unknown names log and leave the current scene in place.
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Called by the frame driver at the end of the frame, before destruction is flushed.
    void ApplyPendingLoad();

    const std::string& ActiveSceneName() const;
    using LoadedHook = std::function<void(const std::string&)>;
    // Called after each scene builder ran (the scene-change notices of game services).
    int AddLoadedHook(LoadedHook hook);

private:
    std::map<std::string, Builder> m_builders;
    std::string m_pending;
    std::shared_ptr<AsyncOperation> m_async;
    std::string m_asyncName;
    int m_asyncFrames = 0;
    std::map<int, LoadedHook> m_loadedHooks;
    int m_nextHook = 1;
    bool m_oldSceneFreed = false;  // a load ran last frame and the old scene has been freed since
    void Load(const std::string& name);
};

}  // namespace engine
