/*
 * Maps each trigger kind to its member name, which TriggerCreater uses to make its warning
 * readable.
 */
#include "combat/actors/TriggerType.h"

namespace game {

// The views point at string literals, which live as long as the program, so callers may keep them.
// A name does not prove that a trigger can be created: End has one but no class.
std::string_view TriggerTypeName(TriggerType type) {
    switch (type) {
        case TriggerType::ImmediatelyTrigger: return "ImmediatelyTrigger";
        case TriggerType::ActionEndFrameTrigger: return "ActionEndFrameTrigger";
        case TriggerType::CommandTrigger: return "CommandTrigger";
        case TriggerType::ActionEndAndCommandTrigger: return "ActionEndAndCommandTrigger";
        case TriggerType::ToTargetTrigger: return "ToTargetTrigger";
        case TriggerType::TimeTrigger: return "TimeTrigger";
        case TriggerType::TargetStateTrigger: return "TargetStateTrigger";
        case TriggerType::SkillEndTrigger: return "SkillEndTrigger";
        case TriggerType::WarningTrigger: return "WarningTrigger";
        case TriggerType::ClipStateTrigger: return "ClipStateTrigger";
        case TriggerType::EnergyEmptyTrigger: return "EnergyEmptyTrigger";
        case TriggerType::CloseUITrigger: return "CloseUITrigger";
        case TriggerType::LevelKillAllTrigger: return "LevelKillAllTrigger";
        case TriggerType::LevelClearTrapTrigger: return "LevelClearTrapTrigger";
        case TriggerType::TargetHpTrigger: return "TargetHpTrigger";
        case TriggerType::End: return "End";
    }
    // Reached for numbers cast from data that match no member, such as -1 or 16.
    return {};
}

}  // namespace game
