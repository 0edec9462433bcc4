#pragma once
// The hero's attributes from the player data: the equipped pieces at their quality and plus
// level, in equipped order, and the learned talents with their chosen runes. Installed as the
// combat layer's attribute source at start-up; the run buffs stay empty until built.
#include "combat/actors/HeroAttributeSource.h"

namespace game {

class PlayerAttributeSource : public HeroAttributeSource {
public:
    AttTable EquipAtts() const override;
    AttTable EquipTotalAtts() const override;
    AttTable TalentAtts() const override;
    AttTable TalentTotalAtts() const override;
};

}  // namespace game
