#pragma once
// The running world: the current scene, the kept-across-loads scene, the Update and LateUpdate
// walks, and destruction. Destroy marks at once (handles test false, walks skip the target) and
// memory is freed only by FlushDestroyed at the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Scene.h"

namespace engine {

class SceneObject;

class World {
public:
    static World& Get();

    Scene& CurrentScene() { return *m_current; }
    Scene& PersistentScene() { return *m_persistent; }
    // Destroys every object of the current scene (kept objects survive) and starts an empty scene
    // of the given name. The old objects are freed at once, so call it only between frames.
    void ReplaceScene(const std::string& name);
    // Moves a top-level object (with its children) into the scene that survives loads.
    void DontDestroyOnLoad(SceneObject& obj);

    // --- The frame's walks, called by the frame driver ---
    void RunUpdate();
    void RunLateUpdate();
    // Counts down delayed destroys by the scaled frame time.
    void AdvanceDelayedDestroys(float scaledDeltaSeconds);
    // Frees everything marked since the last flush.
    void FlushDestroyed();

    // --- Destruction ---
    void Destroy(SceneObject* obj);
    void Destroy(Component* c);
    void Destroy(SceneObject* obj, float delaySeconds);
    size_t PendingDestroyCount() const { return m_pendingObjects.size() + m_pendingComponents.size(); }

    // Called when a component stops for good or its object leaves the active hierarchy (not when
    // the component alone is disabled): services that run work on a component's behalf (tasks)
    // end it here, while the component's memory is still valid.
    using StopListener = std::function<void(Component&)>;
    void AddStopListener(StopListener listener) { m_stopListeners.push_back(std::move(listener)); }

    // Frees every scene (tests use this for a clean world).
    void Reset();

private:
    friend class SceneObject;
    friend class Component;
    World();
    ~World();
    struct Entry {
        ObjectId id;
        uint32_t token;
    };
    void Activate(Component& c);
    void Deactivate(Component& c);
    void Listen(Component& c);
    template <uint8_t hook>
    void Walk(std::vector<Entry>& list);
    void DestroyObjectTree(SceneObject& obj);
    void DestroyComponent(Component& c);
    void FreeScene(Scene& scene);
    void MoveTree(SceneObject& obj, Scene& to);

    std::unique_ptr<Scene> m_current;
    std::unique_ptr<Scene> m_persistent;
    std::vector<Entry> m_startList;
    std::vector<Entry> m_updateList;
    std::vector<Entry> m_lateList;
    std::vector<SceneObject*> m_pendingObjects;
    std::vector<Component*> m_pendingComponents;
    struct Delayed {
        Ref<SceneObject> obj;
        float seconds;
    };
    std::vector<Delayed> m_delayed;
    std::vector<StopListener> m_stopListeners;
    void NotifyStop(Component& c);
};

// Shorthands for World::Get().Destroy.
void Destroy(SceneObject* obj);
void Destroy(Component* c);
void Destroy(SceneObject* obj, float delaySeconds);
inline void DontDestroyOnLoad(SceneObject& obj) { World::Get().DontDestroyOnLoad(obj); }

}  // namespace engine
