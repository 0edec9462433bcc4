#include "engine/app/SceneManager.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/log/Log.h"
#include "engine/object/World.h"

namespace engine {
namespace {
// An asynchronous load reports progress over this many frames before it replaces the scene.
constexpr int kAsyncFrames = 3;

// Hands the pages a replaced scene left free back to the system. The allocator keeps them
// otherwise, and a session of many runs would hold the peak of every scene it ever loaded.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
}  // namespace

SceneManager& SceneManager::Get() {
    static SceneManager manager;
    return manager;
}

void SceneManager::Register(const std::string& name, Builder builder) { m_builders[name] = std::move(builder); }

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        LogError("scene not found: " + name);
        return;
    }
    m_pending = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Has(name)) {
        LogError("scene not found: " + name);
        op->m_done = true;
        op->m_progress = 1;
        return op;
    }
    m_async = op;
    m_asyncName = name;
    m_asyncFrames = 0;
    return op;
}

void SceneManager::ApplyPendingLoad() {
    if (m_oldSceneFreed) {
        m_oldSceneFreed = false;
        ReturnFreedMemory();
    }
    if (!m_pending.empty()) {
        std::string name = std::move(m_pending);
        m_pending.clear();
        Load(name);
        return;
    }
    if (!m_async) return;
    ++m_asyncFrames;
    m_async->m_progress = std::min(0.9f, static_cast<float>(m_asyncFrames) / kAsyncFrames);
    if (m_asyncFrames < kAsyncFrames) return;
    auto op = std::move(m_async);
    m_async.reset();
    Load(m_asyncName);
    op->m_progress = 1;
    op->m_done = true;
}

void SceneManager::Load(const std::string& name) {
    World::Get().ReplaceScene(name);
    auto it = m_builders.find(name);
    if (it != m_builders.end()) it->second();
    Log("scene loaded: " + name);
    for (auto& [id, hook] : m_loadedHooks) hook(name);
    m_oldSceneFreed = true;  // once this frame's destruction is flushed
}

const std::string& SceneManager::ActiveSceneName() const { return World::Get().CurrentScene().name(); }

int SceneManager::AddLoadedHook(LoadedHook hook) {
    int id = m_nextHook++;
    m_loadedHooks[id] = std::move(hook);
    return id;
}

}  // namespace engine
