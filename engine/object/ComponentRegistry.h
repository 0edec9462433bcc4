#pragma once
// Component classes by name, for objects built from data (prefab records, entity templates).
// Registration is explicit: each library offers a function that registers its classes, called
// once by the program (static initialisers in static libraries would be dropped by the linker).
#include <functional>
#include <string>
#include <string_view>

#include "engine/object/CastCache.h"

namespace engine {

class Component;
class SceneObject;

class ComponentRegistry {
public:
    struct Entry {
        std::function<Component*(SceneObject&)> create;
        std::function<bool(const Component&)> isInstance;
    };

    template <class T>
    static void Register(std::string name) {
        Add(std::move(name), Entry{[](SceneObject& obj) -> Component* { return AddTo<T>(obj); },
                                   [](const Component& c) { return CachedCast<const T>(&c) != nullptr; }});
    }
    static void Add(std::string name, Entry entry);
    // Null when no class has that name.
    static const Entry* Find(std::string_view name);

private:
    template <class T>
    static Component* AddTo(SceneObject& obj);
};

}  // namespace engine

#include "engine/object/SceneObject.h"

template <class T>
engine::Component* engine::ComponentRegistry::AddTo(SceneObject& obj) {
    return obj.AddComponent<T>();
}
