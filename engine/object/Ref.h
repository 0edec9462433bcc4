#pragma once
// Weak, typed handle to a scene object or component. Plain data: copy, compare and store it freely.
// It tests false as soon as its target is destroyed. Resolve it, use the pointer locally, and never
// keep that pointer across a step, a frame or a co_await.
#include <cassert>
#include <cstddef>
#include <type_traits>

#include "engine/object/CastCache.h"
#include "engine/object/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_id(IdOf(target)) {}
    Ref(T& target) : m_id(IdOf(&target)) {}
    template <class U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
    Ref(const Ref<U>& other) : m_id(other.Id()) {}

    // Builds a handle from an id; the id must name an object of type T (or none).
    static Ref FromId(ObjectId id) {
        Ref r;
        r.m_id = id;
        return r;
    }

    T* Get() const {
        Object* obj = ObjectDB::Resolve(m_id);
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(obj);
        else
            return CachedCast<T>(obj);
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* p = Get();
        assert(p && "dereferenced a dead engine::Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }

    ObjectId Id() const { return m_id; }
    void Reset() { m_id = {}; }
    bool operator==(const Ref& o) const { return m_id == o.m_id; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    static ObjectId IdOf(T* target) {
        if (!target) return {};
        if constexpr (std::is_base_of_v<Object, T>)
            return target->GetId();
        else {
            const Object* obj = CachedCast<const Object>(target);
            return obj ? obj->GetId() : ObjectId{};
        }
    }
    ObjectId m_id;
};

// Casts a handle to a related type; the result is null when the target is not a T.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& from) {
    U* p = from.Get();
    return Ref<T>(CachedCast<T>(p));
}

}  // namespace engine
