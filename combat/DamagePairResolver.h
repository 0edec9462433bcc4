#pragma once
// How queued damage pairs are applied until the bullet layer's damage effects exist: a pair that
// names a live life component gives it one hit of the pair's attack table (damage id the first
// listed, multiplier 1). Pairs without a target (area effects) need the damage effects and are
// dropped. The damage-effect layer installs its own resolver in place of this one.
namespace game {

struct DamagePair;

class DamagePairResolver {
public:
    // Registers the resolver with the game root's physics system.
    static void Install();
    static void Resolve(DamagePair& pair);
};

}  // namespace game
