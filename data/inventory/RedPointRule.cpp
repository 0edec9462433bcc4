/*
 * Asks the gate, then the context's cells, then the page; the first cell with an answer, even
 * false, settles it.
 */
#include "data/inventory/RedPointRule.h"

#include "engine/object/SceneObject.h"

namespace game {

bool RedPointRule::ShowRedPoint(engine::SceneObject* obj) {
    if (m_gate && !m_gate()) return false;
    if (obj && m_cell)
        for (const RedPointCell* cell : obj->GetComponents<RedPointCell>())
            if (std::optional<bool> answer = m_cell(*cell)) return *answer;
    return m_page ? m_page() : false;
}

}  // namespace game
