#pragma once
// Base of the skill machines (player commands, death). It keeps several skills running at once:
// registered skills (m_skills), the pending list (started since the last merge) and the running
// list, and arbitrates between running skills by the body bits and priorities of their current
// actions. One FixUpdate is one logic frame.
#include <map>
#include <memory>
#include <vector>

#include "combat/actors/ISkillMachine.h"
#include "core/GameCom.h"
#include "engine/math/Vector3.h"

namespace game {

class ActorSkill;
class SkillState;

class ActorSkillMachine : public GameCom, public ISkillMachine {
public:
    explicit ActorSkillMachine(GameComType type) : GameCom(type) {}
    ~ActorSkillMachine() override;

    // Stores the entity; no skills, default skill 0. Subclasses read their records.
    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;
    // Finds the ActorSkill, registers the default skill and starts it.
    void GameComStart() override;
    // Drops ended skills, merges the pending list, starts the default skill when nothing runs,
    // then updates every running skill in order.
    void FixUpdate(float dt) override;
    // Ends every skill.
    void GameComStop() override { ClearAllSkill(); }

    // The switching skill ends; a registered target not already pending starts and joins the
    // pending list (a skill switching to itself restarts).
    void ChangeState(StateBase& state, int switchid) override;
    bool CheckSkillActionPriority(SkillState& skill) override;
    void StopSkillActionByPriorityActionbody(SkillState& skill) override;

    // Starts a registered skill from outside (commands, death) unless a running skill beats it;
    // hands dir to the entity's aim.
    void UseSkill(int statekey, engine::Vector3 dir);
    // True when statekey is registered and its skill is in the running list.
    bool CheckStateHasPlay(int statekey) const;
    void EndSkillCheck();
    void ClearAllSkill();
    // Ends every skill and starts the default skill anew.
    void RestartMachine();
    bool IsAllSkillEnd() const;

    // --- Inspection ---
    SkillState* GetSkill(int id) const;
    int DefaultSkillID() const { return m_defaultSkillID; }
    const std::vector<std::shared_ptr<SkillState>>& RunningSkills() const { return m_currectSkills; }
    const std::vector<std::shared_ptr<SkillState>>& PendingSkills() const { return m_addskills; }

protected:
    // Registers a skill state for id from the entity's skill records unless one is registered;
    // null when the id names no skill.
    SkillState* RegisterSkill(int id);
    // Starts the skill and appends it to the pending list.
    void StartPending(const std::shared_ptr<SkillState>& skill);
    ActorSkill* GetActorSkill();

    engine::Ref<ActorSkill> m_actorSkill;
    std::vector<std::shared_ptr<SkillState>> m_currectSkills;
    std::vector<std::shared_ptr<SkillState>> m_addskills;
    int m_defaultSkillID = 0;
    // Skill states are shared with the lists and with walks in progress, so replacing the
    // registry never frees a skill that is still being updated.
    std::map<int, std::shared_ptr<SkillState>> m_skills;
};

}  // namespace game
