#pragma once
// The bullet table: every bullet record and damage effect record by id, loaded once from the
// configuration bundle and kept for the process. Records handed out keep the table alive, so a
// bullet may hold its record for as long as it flies.
#include <memory>

#include "BulletDataConfig.pb.h"

namespace game {

using BulletRecord = std::shared_ptr<const rec::BulletData>;
using DamageRecord = std::shared_ptr<const rec::DamageEffectData>;

class BulletDataConfig {
public:
    // The table; null when it is missing (the miss is reported once and remembered).
    static std::shared_ptr<const rec::BulletDataConfig> GetIns();
    // The record of an id; null when the table is missing or has no such id.
    static BulletRecord GetBullet(int id);
    static DamageRecord GetDamage(int id);
    // Tests: installs a table (null forgets it, so the next GetIns loads again).
    static void SetForTest(std::shared_ptr<const rec::BulletDataConfig> config);
};

}  // namespace game
