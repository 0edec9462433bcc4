#include "engine/object/Scene.h"

#include "engine/object/SceneObject.h"

namespace engine {

Scene::Scene(std::string name) : m_name(std::move(name)) {}

Scene::~Scene() {
    // Break the hierarchy first so no destructor follows a freed parent or child.
    for (auto& o : m_objects) {
        o->transform().m_parent = nullptr;
        o->transform().m_children.clear();
    }
    m_objects.clear();
}

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> out;
    for (const auto& o : m_objects)
        if (o->IsAlive() && !o->transform().parent()) out.push_back(o.get());
    return out;
}

SceneObject* Scene::Find(const std::string& name) const {
    for (const auto& o : m_objects)
        if (o->IsAlive() && o->name() == name) return o.get();
    return nullptr;
}

}  // namespace engine
