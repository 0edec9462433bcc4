/*
 * Drives component lifecycles and the two-stage destruction of objects. Activate wakes and enables
 * a component, and Listen then queues it by id and token in the lists that Walk runs each frame.
 * Deactivate never searches those lists; it changes the token, and Walk drops entries that no
 * longer match. Destruction runs the hooks and marks the target at once, but pointers stay valid
 * until FlushDestroyed unlinks and frees what is pending, so a flush must not happen while a walk
 * is running.
 */
#include "engine/object/World.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

World::~World() = default;

World::World() : m_current(std::make_unique<Scene>("")), m_persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

void World::Activate(Component& c) {
    if (!c.IsAlive()) return;
    if (!c.m_awoken) {
        // Set before the call, so an Activate reached from inside Awake does not run Awake again.
        c.m_awoken = true;
        c.Awake();
    }
    // Awake may have disabled or destroyed the component or its object.
    if (c.m_active || !c.isActiveAndEnabled()) return;
    c.m_active = true;
    c.OnEnable();
    // OnEnable may have switched the component off again, in which case it must not be queued.
    if (c.m_active) Listen(c);
}

void World::Deactivate(Component& c) {
    if (!c.m_active) return;
    c.m_active = false;
    // Makes the queued entries stale. If token 4 is listed, disabling gives 5 and enabling again
    // lists 6; the walk drops the entry with 4, so the component is not updated twice a frame.
    ++c.m_listToken;
    c.OnDisable();
}

void World::Listen(Component& c) {
    ++c.m_listToken;
    Entry e{c.GetId(), c.m_listToken};
    // Components with only an Update hook are queued as well, so that the start walk marks them
    // started.
    if (!c.m_started && (c.m_hooks & (Component::HookStart | Component::HookUpdate))) m_startList.push_back(e);
    if (c.m_hooks & Component::HookUpdate) m_updateList.push_back(e);
    if (c.m_hooks & Component::HookLateUpdate) m_lateList.push_back(e);
}

// One walk per hook, so the hook's checks are settled when it is compiled.
template <uint8_t hook>
void World::Walk(std::vector<Entry>& list) {
    // Length read anew each time: hooks may enable components (appended) or destroy them (skipped).
    for (size_t i = 0; i < list.size();) {
        // A copy, because a hook that enables a component can grow the list and move its storage.
        Entry e = list[i];
        auto* c = static_cast<Component*>(ObjectDB::Resolve(e.id));
        if (!c || !c->m_active || c->m_listToken != e.token) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if constexpr (hook == Component::HookStart) {
            // Start runs once, so the entry goes whatever happens next; i stays put because the
            // following entry has moved into its place.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            if (!c->m_started) {
                c->m_started = true;
                if (c->m_hooks & Component::HookStart) c->Start();
            }
            continue;
        }
        // Reached by a component enabled after this frame's start walk: it starts here, just
        // before its first Update. Its entry in the start list is dropped later without a second
        // Start.
        if (hook == Component::HookUpdate && !c->m_started) {
            c->m_started = true;
            if (c->m_hooks & Component::HookStart) c->Start();
            // Start may have switched the component off; i is not advanced, so the next pass sees
            // the inactive entry and erases it.
            if (!c->m_active) continue;
        }
        if constexpr (hook == Component::HookUpdate)
            c->Update();
        else
            c->LateUpdate();
        ++i;
    }
}

void World::RunUpdate() {
    // Every queued Start runs before the first Update of the frame.
    Walk<Component::HookStart>(m_startList);
    Walk<Component::HookUpdate>(m_updateList);
}

void World::RunLateUpdate() { Walk<Component::HookLateUpdate>(m_lateList); }

void World::Destroy(SceneObject* obj) {
    if (!obj || !obj->IsAlive() || obj->m_destroying) return;
    DestroyObjectTree(*obj);
}

void World::Destroy(Component* c) {
    if (!c || !c->IsAlive()) return;
    DestroyComponent(*c);
    // Needed only for a component destroyed on its own; those of a destroyed object are freed
    // along with it.
    m_pendingComponents.push_back(c);
}

void World::Destroy(SceneObject* obj, float delaySeconds) {
    if (!obj || !obj->IsAlive()) return;
    if (delaySeconds <= 0) {
        Destroy(obj);
        return;
    }
    // Held through a Ref, so an object destroyed by other means before the time is up reads as
    // empty and the entry is simply dropped.
    m_delayed.push_back({Ref<SceneObject>(obj), delaySeconds});
}

void World::NotifyStop(Component& c) {
    for (size_t i = 0; i < m_stopListeners.size(); ++i) m_stopListeners[i](c);
}

void World::DestroyComponent(Component& c) {
    c.m_owner->m_transform.NoteTreeChange();
    // Listeners, OnDisable and OnDestroy run in this order while the component is still alive; the
    // mark comes last. OnDestroy is skipped if Awake never ran.
    NotifyStop(c);
    Deactivate(c);
    if (c.m_awoken) c.OnDestroy();
    c.MarkDestroyed();
    c.m_owner->ForgetLookups();  // answers naming it are wrong from now on
}

void World::DestroyObjectTree(SceneObject& obj) {
    // Also stops a Destroy called from a hook further down from entering this object a second
    // time.
    obj.m_destroying = true;
    obj.m_transform.NoteTreeChange();
    // Children first leave nothing active below a dying parent; the object itself is marked
    // before its hooks run so lookups during OnDisable and OnDestroy already skip it.
    for (size_t i = 0; i < obj.m_transform.m_children.size(); ++i) {
        SceneObject& child = obj.m_transform.m_children[i]->gameObject();
        if (child.IsAlive() && !child.m_destroying) DestroyObjectTree(child);
    }
    for (size_t i = 0; i < obj.m_components.size(); ++i) {
        Component& c = *obj.m_components[i];
        if (c.IsAlive()) DestroyComponent(c);
    }
    obj.MarkDestroyed();
    m_pendingObjects.push_back(&obj);
}

void World::AdvanceDelayedDestroys(float scaledDeltaSeconds) {
    for (size_t i = 0; i < m_delayed.size();) {
        Delayed& d = m_delayed[i];
        // A delay of 0.05 with steps of 0.02 leaves 0.03, 0.01, then -0.01, so the object goes on
        // the third call.
        d.seconds -= scaledDeltaSeconds;
        if (!d.obj || d.seconds <= 0) {
            SceneObject* o = d.obj.Get();
            // Erased before Destroy, whose hooks may add delayed entries and so invalidate d.
            m_delayed.erase(m_delayed.begin() + static_cast<std::ptrdiff_t>(i));
            if (o) Destroy(o);
            continue;
        }
        ++i;
    }
}

void World::FlushDestroyed() {
    // Components destroyed on their own leave objects that may themselves be freed below.
    for (size_t i = 0; i < m_pendingComponents.size(); ++i) {
        Component* c = m_pendingComponents[i];
        auto& list = c->m_owner->m_components;
        auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
        if (it != list.end()) {
            c->m_owner->ForgetLookups();
            c->m_owner->m_transform.NoteTreeChange();
            list.erase(it);
        }
    }
    m_pendingComponents.clear();
    if (m_pendingObjects.empty()) return;
    for (SceneObject* o : m_pendingObjects) {
        Transform& t = o->m_transform;
        // A living parent would otherwise keep a pointer to freed memory; a dying parent's list is
        // cleared in this same loop.
        if (t.m_parent && t.m_parent->gameObject().IsAlive()) t.DetachFromParent();
        t.m_parent = nullptr;
        t.m_children.clear();
    }
    // Collected while the objects still exist, since m_scene cannot be read once they are freed;
    // each scene is then swept once.
    std::vector<Scene*> scenes;
    for (SceneObject* o : m_pendingObjects)
        if (std::find(scenes.begin(), scenes.end(), o->m_scene) == scenes.end()) scenes.push_back(o->m_scene);
    m_pendingObjects.clear();
    for (Scene* s : scenes) std::erase_if(s->m_objects, [](const auto& p) { return !p->IsAlive(); });
}

void World::MoveTree(SceneObject& obj, Scene& to) {
    Scene& from = *obj.m_scene;
    if (&from == &to) return;
    auto it = std::find_if(from.m_objects.begin(), from.m_objects.end(), [&](const auto& p) { return p.get() == &obj; });
    if (it == from.m_objects.end()) return;
    // The owning pointer moves and the object stays where it is, so references to it remain valid.
    to.m_objects.push_back(std::move(*it));
    from.m_objects.erase(it);
    obj.m_scene = &to;
    for (Transform* child : obj.m_transform.m_children) MoveTree(child->gameObject(), to);
}

void World::DontDestroyOnLoad(SceneObject& obj) {
    if (obj.m_transform.parent()) {
        LogWarning("DontDestroyOnLoad only works for top-level objects: " + obj.name());
        return;
    }
    MoveTree(obj, *m_persistent);
}

void World::FreeScene(Scene& scene) {
    for (SceneObject* root : scene.RootObjects()) Destroy(root);
    // Frees everything pending, including objects of the other scene.
    FlushDestroyed();
}

void World::ReplaceScene(const std::string& name) {
    // The walk lists are left alone: kept objects still need their entries, and those of freed
    // components drop out in the next walk.
    FreeScene(*m_current);
    m_current = std::make_unique<Scene>(name);
}

void World::Reset() {
    FreeScene(*m_current);
    FreeScene(*m_persistent);
    m_current = std::make_unique<Scene>("");
    m_persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    // Cleared after the scenes are freed, because hooks run during destruction can still add
    // entries.
    m_startList.clear();
    m_updateList.clear();
    m_lateList.clear();
    m_delayed.clear();
}

void Destroy(SceneObject* obj) { World::Get().Destroy(obj); }
void Destroy(Component* c) { World::Get().Destroy(c); }
void Destroy(SceneObject* obj, float delaySeconds) { World::Get().Destroy(obj, delaySeconds); }

}  // namespace engine
