/*
 * Makes item cells for screens and leaves their content to a replaceable function. MakeItemCell
 * builds a cell from the screen manager's template and passes it to fillItemCell, which is
 * FillItemBox once the finish screens are registered. A missing manager, template or cell is
 * logged and gives null, so callers must accept a null cell.
 */
#include "ui/run/FinishScreenHooks.h"

#include "data/record/Item.h"
#include "engine/log/Log.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UIManager.h"

namespace game {

FinishScreenHooks& FinishScreenHooks::Get() {
    static FinishScreenHooks hooks;
    return hooks;
}

engine::SceneObject* FinishScreenHooks::MakeItemCell(engine::Transform& parent, const rec::Item& item) {
    UIManager* manager = UIManager::Ins.Get();
    if (!manager || !manager->itembox) {
        engine::LogWarning("item cell: the screen manager has no item template; item " +
                           std::to_string(item.itemplantformid()) + " is not shown");
        return nullptr;
    }
    engine::SceneObject* cell = manager->itembox(&parent);
    if (!cell) {
        engine::LogWarning("item cell: the item template made nothing");
        return nullptr;
    }
    // Switched on first, so the fill works on a cell that is already active.
    cell->SetActive(true);
    if (Get().fillItemCell) Get().fillItemCell(*cell, item);
    return cell;
}

void FinishScreenHooks::FillItemBox(engine::SceneObject& cell, const rec::Item& item) {
    UIItemBox* box = cell.GetComponent<UIItemBox>();
    if (!box) {
        engine::LogWarning("item cell: the template made no item cell; item " +
                           std::to_string(item.itemplantformid()) + " is not shown");
        return;
    }
    box->SetItemInfor(item);
    box->SetItemBtnState(true);
}

// The pointers in shown must not be null. A result looks like "UIGameFinish: 2 item cells: 101 x5,
// 204 quality 3"; an empty list ends after the count.
void FinishScreenHooks::LogCells(const std::string& screen, const std::vector<const rec::Item*>& shown) {
    std::string line = screen + ": " + std::to_string(shown.size()) + " item cells";
    const char* sep = ": ";
    for (const rec::Item* item : shown) {
        // A piece of equipment is one piece of some quality; everything else is counted.
        const std::string amount = item->has_equip() ? " quality " + std::to_string(item->equip().quality())
                                                     : " x" + std::to_string(Item::Count(*item));
        line += sep + std::to_string(item->itemplantformid()) + amount;
        sep = ", ";
    }
    engine::Log(line);
}

}  // namespace game
