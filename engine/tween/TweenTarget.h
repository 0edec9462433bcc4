#pragma once
// What a tween is bound to: a scene object or a component, named by its id. The tween dies with
// it (and its setter is never called again once the target is destroyed). A null target binds the
// tween to nothing; it then runs until it completes or is killed.
#include <cstddef>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace engine {

class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    TweenTarget(const Object& obj) : m_id(obj.GetId()) {}
    TweenTarget(const Object* obj) : m_id(obj ? obj->GetId() : ObjectId{}) {}
    // A transform stands for its scene object.
    TweenTarget(const Transform& t) : m_id(t.gameObject().GetId()) {}
    template <class T>
    TweenTarget(const Ref<T>& ref) : m_id(ref.Id()) {}

    ObjectId id() const { return m_id; }
    bool IsNull() const { return m_id.IsNull(); }
    // True for a null target; otherwise whether the object still lives.
    bool Alive() const { return m_id.IsNull() || ObjectDB::Resolve(m_id) != nullptr; }
    bool operator==(const TweenTarget&) const = default;

private:
    ObjectId m_id;
};

}  // namespace engine
