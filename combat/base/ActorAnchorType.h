#pragma once
// Named attachment points of actor and gun models.
#include <string_view>

namespace game {

enum class ActorAnchorType : int {
    RightHand = 0,
    LeftHand = 1,
    Head = 2,
    Chest = 3,
    Foot = 4,
    GunAchor = 5,
    LookDir = 6,
    BuffPos = 7,
    End = 8,  // a bound; no anchor
};

// The member name ("GunAchor"), or "" for End and values outside the enumeration.
inline std::string_view ActorAnchorTypeName(ActorAnchorType type) {
    switch (type) {
        case ActorAnchorType::RightHand: return "RightHand";
        case ActorAnchorType::LeftHand: return "LeftHand";
        case ActorAnchorType::Head: return "Head";
        case ActorAnchorType::Chest: return "Chest";
        case ActorAnchorType::Foot: return "Foot";
        case ActorAnchorType::GunAchor: return "GunAchor";
        case ActorAnchorType::LookDir: return "LookDir";
        case ActorAnchorType::BuffPos: return "BuffPos";
        case ActorAnchorType::End: break;
    }
    return "";
}

}  // namespace game
