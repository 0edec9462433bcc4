#pragma once
// Sends a pointer event to the components of an object that implement its interface, and finds
// the nearest object up the hierarchy that has such a handler (how events bubble). Only active,
// enabled components of active objects take events. Game code may use these to forward events.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace engine {

class ExecuteEvents {
public:
    // Calls f(handler) on every taking component of obj that implements T; true when one did.
    template <class T, class F>
    static bool Execute(SceneObject* obj, F f) {
        if (!obj || !obj->IsAlive() || !obj->activeInHierarchy()) return false;
        // Refs first: a handler may add or destroy components while the others wait.
        std::vector<Ref<Component>> targets;
        for (const auto& c : obj->components())
            if (Takes<T>(*c)) targets.push_back(Ref<Component>(c.get()));
        for (const Ref<Component>& r : targets)
            if (Component* c = r.Get(); c && Takes<T>(*c)) f(*CachedCast<T>(c));
        return !targets.empty();
    }

    template <class T>
    static bool CanHandle(const SceneObject& obj) {
        if (!obj.IsAlive() || !obj.activeInHierarchy()) return false;
        for (const auto& c : obj.components())
            if (Takes<T>(*c)) return true;
        return false;
    }

    // The nearest object from start up to the root that has a handler of T, or null.
    template <class T>
    static SceneObject* GetEventHandler(SceneObject* start) {
        for (SceneObject* o = start; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
            if (CanHandle<T>(*o)) return o;
        return nullptr;
    }

    // Executes on GetEventHandler<T>(start); returns that object (null when none handled it).
    template <class T, class F>
    static SceneObject* ExecuteHierarchy(SceneObject* start, F f) {
        SceneObject* target = GetEventHandler<T>(start);
        if (target) Execute<T>(target, f);
        return target;
    }

private:
    template <class T>
    static bool Takes(const Component& c) {
        return c.isActiveAndEnabled() && CachedCast<const T>(&c) != nullptr;
    }
};

}  // namespace engine
