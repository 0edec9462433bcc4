/*
 * Creates scene objects, attaches components to them and carries changes of active state down the
 * tree. The scene owns the objects and each object owns its components, so the raw pointers handed
 * out own nothing. Attach, SetActive and OnHierarchyChanged first store the new state, then ask
 * activeInHierarchy and tell the world which components to activate or deactivate.
 */
#include "engine/object/SceneObject.h"

#include "engine/log/Log.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene& scene) : m_name(std::move(name)), m_scene(&scene), m_transform(*this) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name) { return Create(std::move(name), World::Get().CurrentScene()); }

SceneObject* SceneObject::Create(std::string name, Scene& scene) {
    // The constructor is private, which rules out make_unique.
    auto obj = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), scene));
    SceneObject* raw = obj.get();
    scene.m_objects.push_back(std::move(obj));
    return raw;
}

SceneObject* SceneObject::CreateChild(std::string name, Transform& parent) {
    // Taking the parent's scene keeps the rule that a child lives where its parent does.
    SceneObject* obj = Create(std::move(name), parent.gameObject().scene());
    obj->m_transform.m_parent = &parent;
    parent.m_children.push_back(&obj->m_transform);
    parent.NoteTreeChange();
    return obj;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this;;) {
        // One inactive or destroyed ancestor is enough to make the whole branch below it inactive.
        if (!o->m_activeSelf || !o->IsAlive()) return false;
        const Transform* p = o->m_transform.parent();
        if (!p) return true;
        o = &p->gameObject();
    }
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active || !IsAlive()) return;
    // The flag must change before RefreshActivation, which reads it through activeInHierarchy.
    m_activeSelf = active;
    m_transform.NoteTreeChange();
    RefreshActivation();
}

Component* SceneObject::AddComponentByName(std::string_view className) {
    const ComponentRegistry::Entry* e = ComponentRegistry::Find(className);
    if (!e) {
        LogError("no component class named " + std::string(className));
        return nullptr;
    }
    return e->create(*this);
}

void SceneObject::Remember(const std::type_info* kind, void* found) const {
    m_lookups.push_back({kind, found});  // GetComponent looked first: the kind is not listed
}

void SceneObject::Attach(std::unique_ptr<Component> c, uint8_t hooks) {
    ForgetLookups();  // an earlier "none" or a later-listed answer may be wrong now
    m_transform.NoteTreeChange();
    // Owner, transform and hooks are set before Activate, because gameObject() and transform()
    // dereference these pointers unchecked.
    c->m_owner = this;
    c->m_transform = &m_transform;
    c->m_hooks = hooks;
    // The component stays at its heap address when its unique_ptr moves, so this reference
    // outlives the push.
    Component& ref = *c;
    m_components.push_back(std::move(c));
    if (activeInHierarchy()) World::Get().Activate(ref);
}

void SceneObject::RefreshActivation() {
    bool active = activeInHierarchy();
    World& w = World::Get();
    // By index: hooks may add components to this object.
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component& c = *m_components[i];
        if (!c.IsAlive()) continue;
        if (active) {
            w.Activate(c);
        } else {
            w.NotifyStop(c);
            w.Deactivate(c);
        }
    }
    // Each child works out its own state again, so one whose own flag is off stays inactive under
    // an active parent.
    for (size_t i = 0; i < m_transform.m_children.size(); ++i)
        m_transform.m_children[i]->gameObject().RefreshActivation();
}

void SceneObject::OnHierarchyChanged() {
    // A child always lives in its parent's scene, so it is kept or unloaded with it.
    Transform* p = m_transform.parent();
    // The move comes before the refresh, so components are activated with the object already
    // handed to its new scene.
    if (p && &p->gameObject().scene() != m_scene) World::Get().MoveTree(*this, p->gameObject().scene());
    RefreshActivation();
}

}  // namespace engine
