/*
 * Plays one death skill and then hands the death over to EntityGroup. LifeAttribute::StartDeath
 * creates the machine, sets the record and calls GameComStart; Init clears the record, so it has
 * to run before the record is set.
 */
#include "combat/actors/DeadMachine.h"

#include "combat/actors/ActorSkill.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/SkillState.h"
#include "core/GameEntity.h"
#include "core/WVector3.h"
#include "engine/object/World.h"

namespace game {

void DeadMachine::Init(GameEntity& gameEntity, const rec::ComData* cd) {
    ActorSkillMachine::Init(gameEntity, cd);
    m_data.Clear();
    m_ended = false;
}

void DeadMachine::GameComStart() {
    m_addskills.clear();
    m_currectSkills.clear();
    m_actorSkill.Reset();
    ActorSkill* as = GetActorSkill();
    const int id = m_data.deadskillid();
    // With 3 skills, the ids 0 to 2 are playable; -1 or 3 ends the death here, so the actor does
    // not wait for a skill that never starts.
    if (!as || id < 0 || id >= as->SkillCount()) {
        DeadEnd();
        return;
    }
    m_skills.clear();
    RegisterSkill(id);
    UseSkill(id, ToVector3(m_data.deadvp()));
}

void DeadMachine::ChangeState(StateBase& state, int) {
    state.StateEnd();
    DeadEnd();
}

void DeadMachine::DeadEnd() {
    // A death runs its outcome once, even if the death skill reports twice.
    if (m_ended) return;
    m_ended = true;
    GameEntity* entity = GetGameEntity().Get();
    if (!entity) return;
    EntityGroup* group = entity->GetCom<EntityGroup>();
    // Without a group there is no loot or revive to settle, so the object is simply destroyed.
    if (!group) {
        entity->RemoveAllGameCom();
        engine::Destroy(&entity->gameObject());
        return;
    }
    engine::Vector3 pos = entity->transform().position() + engine::Vector3(0, 0.5f, 0);
    group->DeadLoot(static_cast<EntityGroupType>(m_data.attackgroup()), m_data.deadenergy(), pos, ToVector3(m_data.deadvp()));
}

}  // namespace game
