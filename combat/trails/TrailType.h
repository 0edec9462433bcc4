#pragma once
// The trajectory kinds; a kind's class bears the member's name, its record that name plus "Data".
#include <string_view>

namespace game {

enum class TrailType : int {
    LinerTrail = 0,
    ParabolaTrail = 1,
    TrackTrail = 2,
    CurveTrail = 3,
    StaticTrail = 4,
    BoomerangTrail = 5,
    DelayTrackTrail = 6,
};

// The member name, or "" for a value that names no member.
inline std::string_view TrailTypeName(TrailType type) {
    switch (type) {
        case TrailType::LinerTrail: return "LinerTrail";
        case TrailType::ParabolaTrail: return "ParabolaTrail";
        case TrailType::TrackTrail: return "TrackTrail";
        case TrailType::CurveTrail: return "CurveTrail";
        case TrailType::StaticTrail: return "StaticTrail";
        case TrailType::BoomerangTrail: return "BoomerangTrail";
        case TrailType::DelayTrackTrail: return "DelayTrackTrail";
    }
    return "";
}

}  // namespace game
