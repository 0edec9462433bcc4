#pragma once
// A red-point checker: answers from the progress record whether a dot of its type should show.
// The context is the screen element the caller names (a cell, a page) or null; this base answers
// false, which is also the answer of a type without a checker.
namespace engine {
class SceneObject;
}

namespace game {

class RedPointBase {
public:
    virtual ~RedPointBase() = default;
    virtual bool ShowRedPoint(engine::SceneObject* obj) {
        (void)obj;
        return false;
    }
};

}  // namespace game
