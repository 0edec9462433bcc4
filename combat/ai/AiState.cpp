/*
 * Picks a skill id by the state's authored rule. Only List remembers its position between calls;
 * the other two depend on the record and on a random draw or the entity's life.
 */
#include "combat/ai/AiState.h"

#include <cmath>

#include "combat/base/CombatLog.h"
#include "combat/base/CombatRandom.h"
#include "combat/actors/LifeAttribute.h"
#include "core/GameEntity.h"

namespace game {

int AiState::GetSkill(const GameEntity& entity) {
    switch (m_data.randomtype()) {
        case rec::AiStateData::List: return PickList();
        case rec::AiStateData::Random: return PickRandom();
        case rec::AiStateData::HpPercent: return PickHpPercent(entity);
    }
    return -1;
}

int AiState::PickList() {
    const int n = m_data.skilllist_size();
    if (n == 0) {
        CombatLog::WarnOnce("AI state '" + m_data.statename() + "' lists no skill");
        return -1;
    }
    if (m_useindex >= n) m_useindex = 0;
    const int id = m_data.skilllist(m_useindex);
    // Wraps around: three skills are picked as 0, 1, 2, 0.
    m_useindex = (m_useindex + 1) % n;
    return id;
}

int AiState::PickRandom() const {
    // Weights past the end of the skill list have no skill to pick.
    const int n = std::min(m_data.skillweights_size(), m_data.skilllist_size());
    float total = 0;
    for (int i = 0; i < n; ++i) total += static_cast<float>(m_data.skillweights(i));
    // Weights 2 and 3 draw from 0 to 5: 1 picks the first skill, while 4 drops to 2 after the
    // first weight and picks the second.
    float r = CombatRandom::Range(0, total);
    for (int i = 0; i < n; ++i) {
        const auto w = static_cast<float>(m_data.skillweights(i));
        if (r < w) return m_data.skilllist(i);
        r -= w;
    }
    return -1;
}

int AiState::PickHpPercent(const GameEntity& entity) const {
    const LifeAttribute* life = entity.GetCom<LifeAttribute>();
    // Rounds up, so a life of 0.001 counts as 1 percent.
    const float p = std::ceil((life ? life->LifePercent : 0) * 100);
    const int n = std::min(m_data.skillweights_size(), m_data.skilllist_size());
    int picked = -1;
    for (int i = 0; i < n; ++i) {
        picked = m_data.skilllist(i);
        // Thresholds 70, 30, 0 at 50 percent pick the second skill. They must fall along the list,
        // since one that is not below an earlier one can be chosen only as the last resort.
        if (static_cast<float>(m_data.skillweights(i)) < p) return picked;
    }
    return picked;
}

}  // namespace game
