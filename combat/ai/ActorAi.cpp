/*
 * Runs a monster's skills by AI state and finds its target. Init copies the record and builds two
 * maps keyed by state id, one to pick a skill and one for its switches; GetSkillByAistate needs an
 * entry in both. Each FixUpdate handles ended skills, takes in the pending ones, falls back to the
 * default state if none is left, and then updates them all.
 */
#include "combat/ai/ActorAi.h"

#include "ComData.pb.h"
#include "combat/actors/ActorSkill.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/actors/SkillState.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/SystemTemplate.h"

namespace game {
namespace {

// An entity without a life counts as not alive, so it can't be a target.
bool Alive(const GameEntity* e) {
    const LifeAttribute* life = e ? e->GetCom<LifeAttribute>() : nullptr;
    return life && !life->IsDead;
}

float FlatSqrDistance(engine::Vector3 a, engine::Vector3 b) {
    engine::Vector3 d = a - b;
    d.y = 0;
    return d.sqrMagnitude();
}

}  // namespace

void ActorAi::Init(GameEntity& gameEntity, const rec::ComData* cd) {
    ActorSkillMachine::Init(gameEntity, cd);
    // m_ais points into this copy, not into cd, so it must be rebuilt whenever m_data is assigned.
    m_data = cd && cd->has_actoraidata() ? cd->actoraidata() : rec::ActorAiData{};
    m_target.Reset();
    m_aiStates.clear();
    m_ais.clear();
    for (const rec::AiStatesEntry& e : m_data.aistates()) m_aiStates.emplace(e.key(), AiState(e.value()));
    for (const rec::AisEntry& e : m_data.ais()) m_ais.emplace(e.key(), &e.value());
}

void ActorAi::GameComStart() {
    m_defaultaistate = m_data.defaultsistate();
    m_actorSkill.Reset();
    GetActorSkill();
    m_addskills.clear();
    m_currectSkills.clear();
    EnterDefault();
}

void ActorAi::EnterDefault() {
    if (std::shared_ptr<SkillState> skill = GetSkillByAistate(m_defaultaistate)) {
        // Joins the running list directly rather than the pending one, so a skill entered from
        // FixUpdate gets its first update in that same call.
        m_currectSkills.push_back(skill);
        skill->StateStart();
    }
}

std::shared_ptr<SkillState> ActorAi::GetSkillByAistate(int stateid) {
    auto state = m_aiStates.find(stateid);
    auto switches = m_ais.find(stateid);
    GameEntity* e = GetGameEntity().Get();
    ActorSkill* skills = GetActorSkill();
    // Checked before GetSkill, which moves the List position on: a state that cannot start uses up
    // no turn.
    if (state == m_aiStates.end() || switches == m_ais.end() || !e || !skills) return nullptr;
    const int id = state->second.GetSkill(*e);
    const rec::SkillData* data = id >= 0 ? skills->GetSkillData(id) : nullptr;
    if (!data) return nullptr;
    auto skill = std::make_shared<SkillState>(GetGameEntity(), *data, switches->second, *this);
    skill->ComType = GetGameComType();
    return skill;
}

void ActorAi::FixUpdate(float dt) {
    EndSkillCheck();
    std::vector<std::shared_ptr<SkillState>> pending = std::move(m_addskills);
    // A moved-from vector has no promised contents; clear makes it empty for certain.
    m_addskills.clear();
    for (auto& s : pending) m_currectSkills.push_back(s);
    if (m_currectSkills.empty()) EnterDefault();
    // By index with the length read anew: an update may end this machine or start skills.
    for (size_t i = 0; i < m_currectSkills.size(); ++i) {
        // The copied pointer keeps the skill alive through its own update, even if that changes
        // the list.
        std::shared_ptr<SkillState> s = m_currectSkills[i];
        s->StateUpdate(dt);
    }
}

void ActorAi::ChangeState(StateBase& state, int switchid) {
    // Ends the old skill even when no next one is found; an empty machine then enters the default
    // state in FixUpdate.
    state.StateEnd();
    if (std::shared_ptr<SkillState> next = GetSkillByAistate(switchid)) StartPending(next);
}

engine::Ref<GameEntity> ActorAi::GetTarget() {
    if (Alive(m_target.Get())) return m_target;
    m_target.Reset();
    GameEntity* self = GetGameEntity().Get();
    const EntityGroup* own = self ? self->GetCom<EntityGroup>() : nullptr;
    if (!own) return nullptr;
    const engine::Vector3 here = self->transform().position();
    GameEntity* best = nullptr;
    float bestDistance = 0;
    SystemTemplate* list = GameMain::GetIns().GetSystem(GameComType::EntityGroup);
    for (engine::ObjectId id : list->GetComList()) {
        auto* group = SystemTemplate::ResolveAs<EntityGroup>(id);
        // Group is tested as bits against the searcher's mask: a mask of 6 accepts groups 2 and 4
        // but not 1.
        if (!group || (static_cast<int>(group->Group) & own->GroupMask) == 0) continue;
        GameEntity* other = group->GetGameEntity().Get();
        if (!Alive(other)) continue;
        const float d = FlatSqrDistance(other->transform().position(), here);
        // Strictly nearer, so of two equally near enemies the one earlier in the list wins.
        if (!best || d < bestDistance) {
            best = other;
            bestDistance = d;
        }
    }
    if (best) m_target = best;
    return m_target;
}

engine::Ref<GameEntity> ActorAi::GetTargetInAttackRange() {
    engine::Ref<GameEntity> target = GetTarget();
    GameEntity* t = target.Get();
    GameEntity* self = GetGameEntity().Get();
    if (!t || !self) return nullptr;
    const float range = m_data.attackrange();
    // Compares squares to spare the root: at range 5 a squared distance of 24 is inside and 25 is
    // not.
    return FlatSqrDistance(t->transform().position(), self->transform().position()) < range * range ? target : nullptr;
}

}  // namespace game
