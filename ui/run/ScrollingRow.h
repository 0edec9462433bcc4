#pragma once
// A row of cells that may be longer than its place on a panel: a clipped window that scrolls
// sideways over a content as wide as its cells, which starts at the window's left edge. The row's
// cells go under the content, laid out one after the other.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/object/SceneObject.h"

namespace game {

class ScrollingRow {
public:
    struct Parts {
        engine::SceneObject* window;
        engine::SceneObject* content;
    };
    static Parts Build(engine::Transform& parent, const std::string& windowName, const std::string& contentName,
                       engine::Vector2 pos, engine::Vector2 size, float spacing);
};

}  // namespace game
