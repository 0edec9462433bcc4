#pragma once
// A set of scene objects loaded together. The world has one current scene plus the scene of
// objects kept across loads.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    // Live top-level objects in creation order.
    std::vector<SceneObject*> RootObjects() const;
    // Every object the scene owns, live or marked.
    size_t ObjectCount() const { return m_objects.size(); }
    // A live object by name anywhere in the scene (first created wins).
    SceneObject* Find(const std::string& name) const;

private:
    friend class SceneObject;
    friend class World;
    std::string m_name;
    std::vector<std::unique_ptr<SceneObject>> m_objects;
};

}  // namespace engine
