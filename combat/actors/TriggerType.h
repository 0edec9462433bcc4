#pragma once
// The switch trigger kinds; the class of a kind bears the member's name.
#include <string_view>

namespace game {

enum class TriggerType : int {
    ImmediatelyTrigger = 0,
    ActionEndFrameTrigger = 1,
    CommandTrigger = 2,
    ActionEndAndCommandTrigger = 3,
    ToTargetTrigger = 4,
    TimeTrigger = 5,
    TargetStateTrigger = 6,
    SkillEndTrigger = 7,
    WarningTrigger = 8,
    ClipStateTrigger = 9,
    EnergyEmptyTrigger = 10,
    CloseUITrigger = 11,
    LevelKillAllTrigger = 12,
    LevelClearTrapTrigger = 13,
    TargetHpTrigger = 14,
    End = 15,  // a bound; no class
};

// The member name, or "" for a value that names no member.
std::string_view TriggerTypeName(TriggerType type);

}  // namespace game
