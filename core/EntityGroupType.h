#pragma once
// Faction bits; also used as masks of whom an entity attacks.
namespace game {

enum class EntityGroupType : int {
    Null = 0,
    Player = 1,
    Npc = 8,
    Monster = 16,
};

inline int operator&(EntityGroupType a, int mask) { return static_cast<int>(a) & mask; }

}  // namespace game
