/*
 * Keeps one row pool of item cells and refits it to each list it is given, so cells are reused
 * between calls and cell i shows list entry i.
 */
#include "ui/meta/rewards/RewardCellPool.h"

#include "ui/framework/UIItemBox.h"
#include "ui/framework/UIManager.h"

namespace game {

void RewardCellPool::SetPivot(engine::RectTransform* content, int count, int pageshowcount) {
    if (content) content->SetPivot(count > pageshowcount ? engine::Vector2{0, 1} : engine::Vector2{0.5f, 0.5f});
}

void RewardCellPool::SetRewardItem(const ItemList& list, engine::Ref<engine::RectTransform> content) {
    // The parent and the cell template are fixed by the first call; content passed later is
    // ignored.
    if (!m_pool) {
        UIManager* ui = UIManager::Ins.Get();
        m_pool.emplace(ui ? ui->itembox : UITemplate{},
                       content ? engine::Ref<engine::SceneObject>(&content->gameObject()) : engine::Ref<engine::SceneObject>{});
    }
    m_pool->Resize(static_cast<int>(list.size()));
    for (int i = 0; i < Count(); ++i) {
        UIItemBox* cell = Cell(i);
        // A null entry is skipped without shifting the ones after it.
        if (!cell || !list[static_cast<size_t>(i)]) continue;
        cell->gameObject().SetActive(true);
        cell->SetItemInfor(*list[static_cast<size_t>(i)]);
        cell->SetItemBtnState(true);
    }
}

// Null for an index out of range, before the first fill, or when the cell object is gone.
UIItemBox* RewardCellPool::Cell(int i) const {
    if (!m_pool || i < 0 || i >= m_pool->Count()) return nullptr;
    engine::SceneObject* obj = m_pool->rows()[static_cast<size_t>(i)].Get();
    return obj ? obj->GetComponent<UIItemBox>() : nullptr;
}

}  // namespace game
