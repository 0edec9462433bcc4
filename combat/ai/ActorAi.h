#pragma once
// A monster's AI: a skill machine that takes its skills from AI states instead of commands.
// Entering an AI state picks one of its skills and runs a fresh copy of it whose skill-level
// switches (the state's switch records) name the next AI state; whenever nothing runs, the
// default state is entered. It also chooses and keeps the monster's target: the nearest living
// enemy, kept while it lives.
#include <map>
#include <memory>

#include "ActorAiData.pb.h"
#include "combat/actors/ActorSkillMachine.h"
#include "combat/ai/AiState.h"
#include "combat/actors/IAiTarget.h"
#include "combat/actors/SkillState.h"
#include "engine/object/Ref.h"

namespace game {

class ActorAi : public ActorSkillMachine, public IAiTarget {
public:
    ActorAi() : ActorSkillMachine(GameComType::ActorAi) {}

    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;
    // Enters the default AI state.
    void GameComStart() override;
    // As the base machine, but an empty machine enters the default AI state.
    void FixUpdate(float dt) override;
    // Ends the switching skill and enters the AI state switchid; nothing starts for an unknown
    // state or one that picks no skill.
    void ChangeState(StateBase& state, int switchid) override;

    // A fresh running skill for the AI state, or null.
    std::shared_ptr<SkillState> GetSkillByAistate(int stateid);

    engine::Ref<GameEntity> GetTarget() override;
    // The target when it is horizontally closer than the attack range, else null.
    engine::Ref<GameEntity> GetTargetInAttackRange();
    float AttackRange() const override { return m_data.attackrange(); }
    float WarningRange() const override { return m_data.warningrange(); }
    float AttackDelay() const override { return m_data.attackdelay(); }

private:
    void EnterDefault();

    rec::ActorAiData m_data;
    std::map<int, AiState> m_aiStates;
    std::map<int, const SkillState::Switches*> m_ais;  // into m_data
    engine::Ref<GameEntity> m_target;
    int m_defaultaistate = 0;
};

}  // namespace game
