#pragma once
// A named object in a scene: a Transform, an active flag, a layer and tag, and the components it
// owns. Scene objects are owned by their scene; hold them elsewhere through engine::Ref.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/object/CastCache.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {

class Scene;

class SceneObject : public Object {
public:
    // Creates an object in the world's current scene (or the given one), at the origin.
    static SceneObject* Create(std::string name);
    static SceneObject* Create(std::string name, Scene& scene);
    // Creates a child of parent at local origin.
    static SceneObject* CreateChild(std::string name, Transform& parent);
    ~SceneObject() override;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Scene& scene() const { return *m_scene; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    // Enables or disables the object and, through it, its children's components.
    void SetActive(bool active);

    int layer() const { return m_layer; }
    void SetLayer(int layer) {
        if (layer == m_layer) return;
        m_layer = layer;
        ++s_layerChanges;
    }
    // Grows whenever some object's layer changes, so layer caches know when to look again.
    static uint64_t LayerChanges() { return s_layerChanges; }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    // --- Components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), ComponentHooks<T>());
        return raw;
    }
    // Adds a component by its registered class name; null (and a log line) when none is registered.
    Component* AddComponentByName(std::string_view className);
    // The first live component of type T on this object.
    template <class T>
    T* GetComponent() const {
        // Game code asks the same objects for the same kinds every frame, and a cast through the
        // class tree costs far more than a look at the answers of the last questions.
        const std::type_info* kind = &typeid(T);
        for (const Lookup& l : m_lookups)
            if (l.kind == kind) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (const auto& c : m_components)
            if (c->IsAlive())
                if (T* t = CachedCast<T>(c.get())) {
                    found = t;
                    break;
                }
        Remember(kind, found);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (c->IsAlive())
                if (T* t = CachedCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first over this object and its descendants; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : m_transform.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // The same into a list the caller keeps (it is cleared first), for questions asked every step.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        out.clear();
        CollectInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &m_transform; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    // Every component, live or marked, in the order added.
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

private:
    friend class Scene;
    friend class Transform;
    friend class World;
    friend class Component;
    SceneObject(std::string name, Scene& scene);
    void Attach(std::unique_ptr<Component> c, uint8_t hooks);
    void OnHierarchyChanged();
    // Brings every component's enabled state in line with activeInHierarchy, children included.
    void RefreshActivation();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy()) return;
        CollectBelow<T>(out, includeInactive);
    }
    // CollectInChildren once this object is known to count: a child of an active object is
    // active in the hierarchy when it is active itself.
    template <class T>
    void CollectBelow(std::vector<T*>& out, bool includeInactive) {
        for (const auto& c : m_components)
            if (c->IsAlive())
                if (T* t = CachedCast<T>(c.get())) out.push_back(t);
        for (Transform* child : m_transform.children()) {
            SceneObject& o = child->gameObject();
            if (includeInactive || (o.m_activeSelf && o.IsAlive())) o.CollectBelow<T>(out, includeInactive);
        }
    }

    // An answer of GetComponent: for a kind, the first live component of it cast to that kind
    // (null for none). Forgotten whenever one of the object's components is added, destroyed or
    // freed, so an answer that is kept is still right.
    struct Lookup {
        const std::type_info* kind;
        void* found;
    };
    void Remember(const std::type_info* kind, void* found) const;
    void ForgetLookups() { m_lookups.clear(); }

    std::string m_name;
    Scene* m_scene;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    mutable std::vector<Lookup> m_lookups;
    bool m_activeSelf = true;
    bool m_destroying = false;  // set while its destruction runs, so hooks cannot start it again
    int m_layer = 0;
    inline static uint64_t s_layerChanges = 0;
    std::string m_tag;
};

}  // namespace engine
