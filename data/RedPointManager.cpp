/*
 * Counts refresh requests per red-point type in one process-wide instance.
 */
#include "data/RedPointManager.h"

namespace game {

RedPointManager& RedPointManager::GetIns() {
    static RedPointManager ins;
    return ins;
}

void RedPointManager::RefreshRedPointState(RedPointType redpointtype, engine::SceneObject*) {
    int i = static_cast<int>(redpointtype);
    // The enum value is the index; a type outside the array is dropped here and reads 0 in
    // RefreshCount.
    if (i >= 0 && i < static_cast<int>(m_refreshes.size())) ++m_refreshes[static_cast<std::size_t>(i)];
}

int RedPointManager::RefreshCount(RedPointType type) const {
    int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(m_refreshes.size()) ? m_refreshes[static_cast<std::size_t>(i)] : 0;
}

}  // namespace game
