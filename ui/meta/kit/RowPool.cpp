/*
 * Brings the list of rows to a requested count by appending copies or destroying rows from the
 * back.
 */
#include "ui/meta/kit/RowPool.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/object/World.h"

namespace game {

const std::vector<engine::Ref<engine::SceneObject>>& RowPool::Resize(int n) {
    // Dead handles go first, since Count would otherwise include rows that no longer exist.
    std::erase_if(m_rows, [](const engine::Ref<engine::SceneObject>& r) { return !r; });
    n = std::max(n, 0);
    engine::SceneObject* parent = m_parent.Get();
    while (Count() < n) {
        engine::SceneObject* row = (m_row && parent) ? m_row(&parent->transform()) : nullptr;
        if (!row) {
            engine::LogError("RowPool: the row template made nothing; " + std::to_string(Count()) + " of " +
                             std::to_string(n) + " rows");
            // Stopping here matters: Count would not grow, so the loop would never end.
            break;
        }
        row->SetActive(true);
        m_rows.emplace_back(row);
    }
    while (Count() > n) {
        if (engine::SceneObject* row = m_rows.back().Get()) engine::Destroy(row);
        m_rows.pop_back();
    }
    return m_rows;
}

}  // namespace game
