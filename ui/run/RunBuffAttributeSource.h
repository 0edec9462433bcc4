#pragma once
// The hero's attribute source with the run's attribute buffs: the player data's sources plus the
// (type, value) pairs of every taken attribute buff of the current run, looked up in the buff
// table. Install it after the player data's services (it replaces their source).
#include "data/heroes/PlayerAttributeSource.h"

namespace game {

class RunBuffAttributeSource : public PlayerAttributeSource {
public:
    std::vector<std::pair<AttType, float>> RunAttBuffs() const override;

    // Installs a RunBuffAttributeSource as the hero's attribute source.
    static void Install();
};

}  // namespace game
