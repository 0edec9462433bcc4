#pragma once
// The item cells of a reward list popup: copies of the screen manager's item cell under one parent,
// grown and shrunk to the list (surplus cells destroyed from the end), each filled with its item
// and tappable. A short list stays centred and a long one starts at its first cell.
#include <optional>

#include "data/record/Item.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/meta/kit/RowPool.h"

namespace game {

class UIItemBox;

class RewardCellPool {
public:
    // The parent's pivot: (0, 1) for more than pageshowcount items, else (0.5, 0.5).
    static void SetPivot(engine::RectTransform* content, int count, int pageshowcount);
    // Made on first use from the current manager's item cell, under content.
    void SetRewardItem(const ItemList& list, engine::Ref<engine::RectTransform> content);
    int Count() const { return m_pool ? m_pool->Count() : 0; }
    UIItemBox* Cell(int i) const;

private:
    std::optional<RowPool> m_pool;
};

}  // namespace game
