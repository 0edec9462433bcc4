/*
 * Looks up bullet and damage records by id in one table held in a function-local static slot. The
 * first lookup goes through GetIns, which loads the table; later ones reuse the result. A null
 * record stands for both a missing table and an unknown id.
 */
#include "combat/tables/BulletDataConfig.h"

#include "combat/base/CombatLog.h"
#include "core/ResLoader.h"

namespace game {
namespace {
struct Slot {
    std::shared_ptr<const rec::BulletDataConfig> config;
    // Kept apart from config, since a null config alone could mean either not yet tried or tried
    // and missing.
    bool loaded = false;
};
Slot& slot() {
    static Slot s;
    return s;
}
}  // namespace

std::shared_ptr<const rec::BulletDataConfig> BulletDataConfig::GetIns() {
    Slot& s = slot();
    if (!s.loaded) {
        // Set before the load, so a failed load counts as done and later calls return null without
        // trying again.
        s.loaded = true;
        s.config = ResLoader::GetData<rec::BulletDataConfig>(ResLoader::ConfigPack, ResLoader::ConfigGroup,
                                                             ResLoader::BulletDataConfig);
        if (!s.config) CombatLog::ErrorOnce("bullet table " + ResLoader::BulletDataConfig + " is missing; no bullet can be made");
    }
    return s.config;
}

BulletRecord BulletDataConfig::GetBullet(int id) {
    auto config = GetIns();
    if (!config) return nullptr;
    auto it = config->bullets().find(id);
    if (it == config->bullets().end()) return nullptr;
    return BulletRecord(config, &it->second);  // shares the table's ownership
}

DamageRecord BulletDataConfig::GetDamage(int id) {
    auto config = GetIns();
    if (!config) return nullptr;
    auto it = config->damages().find(id);
    if (it == config->damages().end()) return nullptr;
    return DamageRecord(config, &it->second);
}

void BulletDataConfig::SetForTest(std::shared_ptr<const rec::BulletDataConfig> config) {
    slot().config = std::move(config);
    slot().loaded = slot().config != nullptr;
}

}  // namespace game
