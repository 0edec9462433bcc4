#pragma once
// Lays out a board's rows from the top down: shown, at unit scale, one row height apart.
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

class UITaskItem;

class TaskRows {
public:
    static constexpr float kRowHeight = 200;

    // The row component of row i after placing it; null when the row is gone.
    static UITaskItem* Place(const std::vector<engine::Ref<engine::SceneObject>>& rows, size_t i);
    // Makes the scrolled list that holds rowparent as tall as count rows.
    static void Fit(const engine::Ref<engine::RectTransform>& rowparent, int count);
    // A vertically scrolled, clipped list of size at pos under parent; answers the rows' parent
    // (at the list's top centre).
    static engine::RectTransform& List(engine::Transform& parent, engine::Vector2 pos, engine::Vector2 size);
};

}  // namespace game
