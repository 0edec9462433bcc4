#pragma once
// The hero's attributes from the player data: the equipped pieces at their quality and plus
// level, in equipped order. Installed as the combat layer's attribute source at start-up; the
// sources not built yet (talents, runes, run buffs) stay empty.
#include "combat/HeroAttributeSource.h"

namespace game {

class PlayerAttributeSource : public HeroAttributeSource {
public:
    AttTable EquipAtts() const override;
    AttTable EquipTotalAtts() const override;
};

}  // namespace game
