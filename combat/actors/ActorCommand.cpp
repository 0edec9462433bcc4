#include "combat/actors/ActorCommand.h"

#include <algorithm>

#include "ComData.pb.h"
#include "EnergyAttributeData.pb.h"
#include "combat/actors/EnergyAttribute.h"
#include "combat/actors/IWeaponClip.h"
#include "core/GameEntity.h"
#include "core/IGameCom.h"
#include "core/GameMain.h"

namespace game {

void ActorCommand::Init(GameEntity& gameEntity, const rec::ComData* cd) {
    ActorSkillMachine::Init(gameEntity, cd);
    m_actorCommandData = cd && cd->has_actorcommanddata() ? cd->actorcommanddata() : rec::ActorCommandData();
}

void ActorCommand::GameComStart() {
    m_defaultSkillID = m_actorCommandData.defaultskill();
    ActorSkillMachine::GameComStart();
}

void ActorCommand::FixUpdate(float dt) {
    CommandCheck();
    ActorSkillMachine::FixUpdate(dt);
}

PlayerCommand& ActorCommand::GetCommand() {
    return GameMain::GetIns().GetCommandSystem().GetPlayerCommandByGroup(EntityGroupType::Player);
}

void ActorCommand::Bind(CommandMap& map, CommandType type, int skill) {
    auto it = std::find_if(map.begin(), map.end(), [type](const auto& p) { return p.first == type; });
    if (it != map.end())
        it->second = skill;
    else
        map.emplace_back(type, skill);
}

void ActorCommand::ChangeCommandSkill(const CommandMap& commands, int defaltskill) {
    CommandMap map;
    for (const auto& [type, skill] : commands) Bind(map, type, skill);
    if (GameEntity* e = GetGameEntity().Get())
        if (EnergyAttribute* energy = e->GetCom<EnergyAttribute>())
            Bind(map, CommandType::Skill_2, energy->Data().energyskillid());
    m_commandSkillIDs = std::make_shared<const CommandMap>(std::move(map));
    m_skills.clear();
    for (const auto& [type, skill] : *m_commandSkillIDs) RegisterSkill(skill);
    m_defaultSkillID = defaltskill;
    RegisterSkill(defaltskill);
    RestartMachine();
}

// For each binding in map order whose command is open: Shoot uses the Skill_1 binding instead
// while the current weapon's clip is empty; a skill already running is not restarted; the skill
// starts with the command's direction on the ground plane, (x, 0, y).
void ActorCommand::CommandCheck() {
    EndSkillCheck();
    if (!m_commandSkillIDs) return;
    const PlayerCommand& cmd = GetCommand();
    // A started skill may install a new map; this walk keeps the one it began with.
    const std::shared_ptr<const CommandMap> held = m_commandSkillIDs;
    const CommandMap& map = *held;
    for (const auto& [type, skill] : map) {
        if (!IsAlive()) return;
        if (!cmd.HasCommand(type, CommandState::Open)) continue;
        int use = skill;
        if (type == CommandType::Shoot && ShootClipEmpty()) {
            auto s1 = std::find_if(map.begin(), map.end(), [](const auto& p) { return p.first == CommandType::Skill_1; });
            if (s1 != map.end()) use = s1->second;
        }
        if (CheckStateHasPlay(use)) continue;
        engine::Vector2 d = cmd.GetCommandDirValue(type);
        UseSkill(use, engine::Vector3(d.x, 0, d.y));
    }
}

bool ActorCommand::ShootClipEmpty() const {
    GameEntity* e = GetGameEntity().Get();
    auto* weapon = e ? e->GetGameComAs<const IWeaponClip>(GameComType::ActorWeapon) : nullptr;
    int clip = 0;
    return weapon && weapon->GetCurrectClip(clip) && clip <= 0;
}

}  // namespace game
