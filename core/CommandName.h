#pragma once
// The input value names of a command: C, C + "up", C + "x", C + "y".
#include <string>
#include <string_view>

#include "core/CommandType.h"
#include "engine/math/Vector2.h"

namespace game {

constexpr std::string_view CommandNameView(CommandType tp) {
    switch (tp) {
        case CommandType::Move: return "Move";
        case CommandType::Shoot: return "Shoot";
        case CommandType::Skill_1: return "Skill_1";
        case CommandType::Skill_2: return "Skill_2";
    }
    return "";
}
inline std::string CommandName(CommandType tp) { return std::string(CommandNameView(tp)); }

// Turns a ground-plane direction (x, 0, y) by a heading in degrees about the vertical axis.
engine::Vector2 TurnByHeading(engine::Vector2 dir, float headingDegrees);

}  // namespace game
