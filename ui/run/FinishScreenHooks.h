#pragma once
// What the end-of-run screens ask of the item cell (the lobby's item widget lives in a layer these
// screens do not link): filling a cell made from the screen manager's item template with an
// item. Registered by the program at start-up; empty, a cell is made and shown without content.
#include <functional>

#include "Item.pb.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace game {

struct FinishScreenHooks {
    // Shows the item in the cell, with the cell's button in state 1 (display only).
    std::function<void(engine::SceneObject& cell, const rec::Item& item)> fillItemCell;

    static FinishScreenHooks& Get();

    // A cell from the current screen manager's item template under parent, active and filled;
    // null (logged) when there is no manager or no template.
    static engine::SceneObject* MakeItemCell(engine::Transform& parent, const rec::Item& item);
};

}  // namespace game
