#pragma once
// The hero's skill machine: each logic step it starts the skills bound to the player's open
// commands, then runs the machine step. The bindings come from the equipped weapon
// (ChangeCommandSkill); the energy skill is bound to Skill_2 when the hero has an energy gauge.
#include <memory>
#include <utility>
#include <vector>

#include "ActorCommandData.pb.h"
#include "combat/actors/ActorSkillMachine.h"
#include "core/CommandType.h"

namespace game {

class PlayerCommand;

class ActorCommand : public ActorSkillMachine {
public:
    using CommandMap = std::vector<std::pair<CommandType, int>>;  // in insertion order, one entry per type

    ActorCommand() : ActorSkillMachine(GameComType::ActorCommand) {}

    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;
    // The idle skill is the record's defaultSkill.
    void GameComStart() override;
    void FixUpdate(float dt) override;

    // The player group's commands (whatever the entity).
    static PlayerCommand& GetCommand();
    // Installs a new command map and default skill, re-registers the skills and restarts the
    // machine. A type listed twice keeps its last skill.
    void ChangeCommandSkill(const CommandMap& commands, int defaltskill);
    // Starts the skills of the open commands; see the .cpp for the rules.
    void CommandCheck();

    // Null until the first ChangeCommandSkill.
    const CommandMap* CommandSkillIDs() const { return m_commandSkillIDs.get(); }

private:
    static void Bind(CommandMap& map, CommandType type, int skill);
    // True when a weapon is carried and its clip holds no shot.
    bool ShootClipEmpty() const;

    rec::ActorCommandData m_actorCommandData;
    // Replaced whole, never changed in place: a step's walk holds on to the map it started with.
    std::shared_ptr<const CommandMap> m_commandSkillIDs;
};

}  // namespace game
