#pragma once
// What the end-of-run screens ask of layers above them: filling a cell made from the screen
// manager's item template with an item (installed with the screens, FillItemBox; empty, a cell is
// made and shown without content), and ending the tutorial's running lesson.
#include <functional>
#include <string>
#include <vector>

#include "Item.pb.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace game {

struct FinishScreenHooks {
    // Shows the item in the cell, with the cell's button in state 1 (display only).
    std::function<void(engine::SceneObject& cell, const rec::Item& item)> fillItemCell;
    // Ends the running tutorial lesson when a way out of the first run stores the movement step
    // (installed by the tutorial; empty: nothing).
    std::function<void()> clearTutorial;

    static FinishScreenHooks& Get();

    // The standard fill: the cell's UIItemBox shows the item with its tap area on; a cell without
    // one is logged and left as it is.
    static void FillItemBox(engine::SceneObject& cell, const rec::Item& item);

    // A cell from the current screen manager's item template under parent, active and filled;
    // null (logged) when there is no manager or no template.
    static engine::SceneObject* MakeItemCell(engine::Transform& parent, const rec::Item& item);

    // Logs the cells a screen shows, "<screen>: N item cells: <config id> x<count>, ...", so a
    // run's log tells what the player was shown.
    static void LogCells(const std::string& screen, const std::vector<const rec::Item*>& shown);
};

}  // namespace game
