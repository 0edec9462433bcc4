/*
 * Keeps a pointer into the entity's record and hands out skill records by index; nothing is
 * copied, so the record must outlive this component.
 */
#include "combat/actors/ActorSkill.h"

#include "ComData.pb.h"
#include "combat/base/CombatLog.h"
#include "engine/object/SceneObject.h"

namespace game {

void ActorSkill::Init(GameEntity&, const rec::ComData* cd) {
    m_data = cd && cd->has_actorskilldata() ? &cd->actorskilldata() : nullptr;
}

int ActorSkill::SkillCount() const { return m_data ? m_data->skilldatas_size() : 0; }

const rec::SkillData* ActorSkill::GetSkillData(int id) const {
    // With 3 skills the ids 0 to 2 pass; without a record the count is 0 and every id fails.
    if (id >= 0 && id < SkillCount()) return &m_data->skilldatas(id);
    CombatLog::WarnOnce("skill id " + std::to_string(id) + " is outside the " + std::to_string(SkillCount()) +
                        " skills of " + gameObject().name());
    return nullptr;
}

}  // namespace game
