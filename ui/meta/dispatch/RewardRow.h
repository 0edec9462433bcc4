#pragma once
// A row's reward cells side by side: the shared item cells of a list, filled and tappable, at one
// scale, centred on their parent. Used by the dispatch and task rows and the chest popup.
#include "data/record/Item.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/meta/rewards/RewardCellPool.h"

namespace game {

class RewardRow {
public:
    // Cells with their centres gap x (cell side x scale) apart.
    static void Fill(RewardCellPool& cells, const ItemList& items, engine::Ref<engine::RectTransform> parent, float scale,
                     float gap = 1.1f);
};

}  // namespace game
