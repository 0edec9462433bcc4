#pragma once
// Where the hero's attributes come from beyond its template: equipment, talents and runes, the
// current weapon and the run's attribute buffs. The player-data layer owns those records and
// installs its implementation at start-up; this base class is the stand-in used until then, and
// every source it answers for is empty.
#include <memory>
#include <utility>
#include <vector>

#include "combat/tables/AttTable.h"

namespace game {

class GameEntity;

class HeroAttributeSource {
public:
    virtual ~HeroAttributeSource() = default;

    // The installed source, or the empty stand-in.
    static HeroAttributeSource& Get();
    // Installs a source; null restores the stand-in.
    static void Install(std::shared_ptr<HeroAttributeSource> source);

    // Whether a run is under way (run buffs count only then).
    virtual bool HasRun() const;
    // The attributes of every equipped piece at its quality and level, in equipped order.
    virtual AttTable EquipAtts() const { return {}; }
    // The account-wide totals (types above 3000) of the equipped pieces.
    virtual AttTable EquipTotalAtts() const { return {}; }
    // The talents' and runes' attributes.
    virtual AttTable TalentAtts() const { return {}; }
    // The talents' and runes' account-wide totals (types above 3000).
    virtual AttTable TalentTotalAtts() const { return {}; }
    // The attributes of the entity's current weapon template (its ActorWeapon's current weapon);
    // empty without a weapon.
    virtual AttTable WeaponAtts(const GameEntity& entity) const;
    // The (type, value) pairs of the run's attribute buffs in buff order; consumable buffs and
    // unknown buff ids contribute nothing.
    virtual std::vector<std::pair<AttType, float>> RunAttBuffs() const { return {}; }
};

}  // namespace game
