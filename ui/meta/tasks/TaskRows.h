#pragma once
// Lays out a board's rows from the top down: shown, at unit scale, one row height apart.
#include <cstddef>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UITemplate.h"
#include "ui/meta/kit/RowPool.h"

namespace game {

class UITaskItem;

class TaskRows {
public:
    static constexpr float kRowHeight = 200;

    // Grows or shrinks the board's rows under rowparent to count (the pool is made from row on
    // first use), makes the scrolled list as tall as the rows and places them; answers their row
    // components in order, null where a row is gone.
    static std::vector<UITaskItem*> Show(RowPool& pool, const UITemplate& row,
                                         const engine::Ref<engine::RectTransform>& rowparent, size_t count);
    // A vertically scrolled, clipped list of size at pos under parent; answers the rows' parent
    // (at the list's top centre).
    static engine::RectTransform& List(engine::Transform& parent, engine::Vector2 pos, engine::Vector2 size);
};

}  // namespace game
