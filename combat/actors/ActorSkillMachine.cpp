/*
 * Runs several skills of one entity side by side, one step per FixUpdate. A skill starts the
 * moment it is asked for but waits in the pending list, and its updates begin once FixUpdate has
 * merged it into the running list. An ended skill stays in the running list until the next
 * EndSkillCheck or a clear, so the priority methods skip it by IsEnd. Starting, updating or ending
 * a skill can call back into this machine, which is why such walks go by index or over a list
 * moved out beforehand.
 */
#include "combat/actors/ActorSkillMachine.h"

#include <algorithm>

#include "combat/actors/ActorSkill.h"
#include "combat/actors/IAimReceiver.h"
#include "combat/actors/SkillState.h"
#include "core/GameEntity.h"
#include "core/IGameCom.h"
#include "engine/log/Log.h"

namespace game {
namespace {
bool Contains(const std::vector<std::shared_ptr<SkillState>>& list, const SkillState* s) {
    return std::any_of(list.begin(), list.end(), [s](const auto& p) { return p.get() == s; });
}
// Action bodies are bit masks: 0b011 and 0b110 share a bit and conflict, 0b001 and 0b110 do not,
// and 0 conflicts with nothing.
bool Conflicts(const SkillState& a, const SkillState& b) { return (a.GetCurrectActionBody() & b.GetCurrectActionBody()) != 0; }
}  // namespace

ActorSkillMachine::~ActorSkillMachine() = default;

void ActorSkillMachine::Init(GameEntity&, const rec::ComData*) {
    m_skills.clear();
    m_defaultSkillID = 0;
}

ActorSkill* ActorSkillMachine::GetActorSkill() {
    if (!m_actorSkill)
        if (GameEntity* e = GetGameEntity().Get()) m_actorSkill = e->GetCom<ActorSkill>();
    return m_actorSkill.Get();
}

// An id has one state object that later starts reuse, so the lists can be searched by pointer.
SkillState* ActorSkillMachine::RegisterSkill(int id) {
    if (auto it = m_skills.find(id); it != m_skills.end()) return it->second.get();
    ActorSkill* as = GetActorSkill();
    if (!as) {
        engine::LogError(std::string(GameComTypeName(GetGameComType())) + " on " + gameObject().name() + ": no ActorSkill");
        return nullptr;
    }
    const rec::SkillData* data = as->GetSkillData(id);
    if (!data) return nullptr;
    auto skill = std::make_shared<SkillState>(GetGameEntity(), *data, nullptr, *this);
    skill->ComType = GetGameComType();
    SkillState* raw = skill.get();
    m_skills.emplace(id, std::move(skill));
    return raw;
}

SkillState* ActorSkillMachine::GetSkill(int id) const {
    auto it = m_skills.find(id);
    return it == m_skills.end() ? nullptr : it->second.get();
}

void ActorSkillMachine::GameComStart() {
    m_actorSkill.Reset();
    GetActorSkill();
    RegisterSkill(m_defaultSkillID);
    m_addskills.clear();
    m_currectSkills.clear();
    if (auto it = m_skills.find(m_defaultSkillID); it != m_skills.end()) {
        std::shared_ptr<SkillState> def = it->second;
        m_currectSkills.push_back(def);
        def->StateStart();
    }
}

void ActorSkillMachine::EndSkillCheck() {
    std::erase_if(m_currectSkills, [](const auto& s) { return s->IsEnd; });
}

void ActorSkillMachine::FixUpdate(float dt) {
    EndSkillCheck();
    std::vector<std::shared_ptr<SkillState>> pending = std::move(m_addskills);
    m_addskills.clear();
    // A skill that switched to itself is pending while still in the running list; adding it again
    // would update it twice a frame.
    for (auto& s : pending)
        if (!Contains(m_currectSkills, s.get())) m_currectSkills.push_back(s);
    if (m_currectSkills.empty()) {
        if (auto it = m_skills.find(m_defaultSkillID); it != m_skills.end()) {
            std::shared_ptr<SkillState> def = it->second;
            m_currectSkills.push_back(def);
            def->StateStart();
        }
    }
    // By index with the length read anew: an update may end this machine (its list is emptied)
    // or start skills (they go to the pending list).
    for (size_t i = 0; i < m_currectSkills.size(); ++i) {
        // The copy keeps the skill alive when its own update empties the list and the registry.
        std::shared_ptr<SkillState> s = m_currectSkills[i];
        s->StateUpdate(dt);
    }
}

void ActorSkillMachine::StartPending(const std::shared_ptr<SkillState>& skill) {
    m_addskills.push_back(skill);
    skill->StateStart();
}

// The old state ends before the lookup, so a switch to an unregistered id simply ends it, and the
// default skill takes over once nothing else runs. Priorities are not compared here.
void ActorSkillMachine::ChangeState(StateBase& state, int switchid) {
    state.StateEnd();
    auto it = m_skills.find(switchid);
    if (it == m_skills.end() || Contains(m_addskills, it->second.get())) return;
    std::shared_ptr<SkillState> next = it->second;
    StartPending(next);
}

// Only the running list is compared, not the pending one. A tie favours the new skill: priority 5
// passes against a conflicting 5 and is refused against a 6.
bool ActorSkillMachine::CheckSkillActionPriority(SkillState& skill) {
    const int prio = skill.GetCurrectActionPriority();
    for (const auto& s : m_currectSkills) {
        if (s.get() == &skill || s->IsEnd) continue;
        if (Conflicts(*s, skill) && s->GetCurrectActionPriority() > prio) return false;
    }
    return true;
}

// Ends conflicting skills up to and including this priority. Higher ones keep running, so call
// CheckSkillActionPriority first where they should block the new skill.
void ActorSkillMachine::StopSkillActionByPriorityActionbody(SkillState& skill) {
    const int prio = skill.GetCurrectActionPriority();
    for (size_t i = 0; i < m_currectSkills.size(); ++i) {
        std::shared_ptr<SkillState> s = m_currectSkills[i];
        if (s.get() == &skill || s->IsEnd) continue;
        if (Conflicts(*s, skill) && s->GetCurrectActionPriority() <= prio) s->StateEnd();
    }
}

void ActorSkillMachine::UseSkill(int statekey, engine::Vector3 dir) {
    auto it = m_skills.find(statekey);
    if (it == m_skills.end()) return;
    std::shared_ptr<SkillState> skill = it->second;
    // Checked before anything is stopped or aimed, so a refused skill leaves the entity as it was.
    if (!CheckSkillActionPriority(*skill)) return;
    StopSkillActionByPriorityActionbody(*skill);
    if (GameEntity* e = GetGameEntity().Get())
        if (auto* aim = e->GetGameComAs<IAimReceiver>(GameComType::ActorAming)) aim->SetDir(dir);
    // Appended before its start, like ChangeState: a start that strips the entity empties the lists.
    StartPending(skill);
}

// A skill that has started but is still pending counts as not playing until the next FixUpdate
// merges it.
bool ActorSkillMachine::CheckStateHasPlay(int statekey) const {
    auto it = m_skills.find(statekey);
    return it != m_skills.end() && Contains(m_currectSkills, it->second.get());
}

void ActorSkillMachine::ClearAllSkill() {
    // Moved out first: ending a skill stops its effects, which may start or end skills again.
    std::vector<std::shared_ptr<SkillState>> pending = std::move(m_addskills);
    m_addskills.clear();
    for (auto& s : pending) s->StateEnd();
    std::vector<std::shared_ptr<SkillState>> running = std::move(m_currectSkills);
    m_currectSkills.clear();
    for (auto& s : running) s->StateEnd();
}

void ActorSkillMachine::RestartMachine() {
    ClearAllSkill();
    m_currectSkills.clear();
    if (auto it = m_skills.find(m_defaultSkillID); it != m_skills.end()) {
        std::shared_ptr<SkillState> def = it->second;
        // Pending rather than running: after a restart from inside an update, the walk in
        // FixUpdate finds an empty list and stops.
        StartPending(def);
    }
}

// True for an empty running list; pending skills are not looked at.
bool ActorSkillMachine::IsAllSkillEnd() const {
    return std::all_of(m_currectSkills.begin(), m_currectSkills.end(), [](const auto& s) { return s->IsEnd; });
}

}  // namespace game
