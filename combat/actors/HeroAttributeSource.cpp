/*
 * Holds the source that answers for the hero's extra attributes. Get returns the installed one or,
 * while there is none, a static base object, so callers need no null check.
 */
#include "combat/actors/HeroAttributeSource.h"

#include "WeaponData.pb.h"
#include "combat/actors/ActorWeapon.h"
#include "combat/weapons/Weapon.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"

namespace game {
namespace {
// A function-local static is built on first use, so Install does not depend on the initialisation
// order of other files.
std::shared_ptr<HeroAttributeSource>& installed() {
    static std::shared_ptr<HeroAttributeSource> s;
    return s;
}
}  // namespace

HeroAttributeSource& HeroAttributeSource::Get() {
    static HeroAttributeSource standIn;
    return installed() ? *installed() : standIn;
}

// Replacing a source may destroy the old one, so references from Get should not be stored.
void HeroAttributeSource::Install(std::shared_ptr<HeroAttributeSource> source) { installed() = std::move(source); }

AttTable HeroAttributeSource::WeaponAtts(const GameEntity& entity) const {
    const ActorWeapon* weapons = entity.GetCom<ActorWeapon>();
    const Weapon* weapon = weapons ? weapons->GetCurrectWeapon() : nullptr;
    if (!weapon) return {};
    return AttTable::FromRecord(weapon->weaponData().weaponatts(), "weapon " + weapon->weaponData().weaponres());
}

bool HeroAttributeSource::HasRun() const { return GameMain::Exists() && GameMain::GetIns().ChooseGameData != nullptr; }

}  // namespace game
