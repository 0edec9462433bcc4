/*
 * Lays a pool's cells out in one centred row after the pool has filled them.
 */
#include "ui/meta/dispatch/RewardRow.h"

#include "ui/framework/UIItemBox.h"

namespace game {

void RewardRow::Fill(RewardCellPool& cells, const ItemList& items, engine::Ref<engine::RectTransform> parent, float scale,
                     float gap) {
    cells.SetRewardItem(items, parent);
    const float step = UIItemBox::kSide * scale * gap;
    // Three cells give -step, 0 and step; a single cell sits at 0, and an empty list skips the
    // loop.
    const float first = -(static_cast<float>(cells.Count()) - 1) / 2 * step;
    for (int i = 0; i < cells.Count(); ++i) {
        UIItemBox* cell = cells.Cell(i);
        if (!cell) continue;
        cell->transform().SetLocalScale({scale, scale, scale});
        cell->transform().SetLocalPosition({first + step * static_cast<float>(i), 0, 0});
    }
}

}  // namespace game
