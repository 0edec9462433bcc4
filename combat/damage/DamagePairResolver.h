#pragma once
// Installs the damage road with the game root: queued damage pairs resolve through their damage
// effect records, and damage over time ticks run the same records.
namespace game {

struct DamagePair;

class DamagePairResolver {
public:
    // Registers the resolver with the game root's physics system and the tick runner of damage
    // over time. Safe to call again (a new root needs it again).
    static void Install();
    static void Resolve(DamagePair& pair);
};

}  // namespace game
