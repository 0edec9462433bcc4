#pragma once
// What a bullet record does: the one way to make a bullet, its damage list with extra damages,
// its reach and its hit counting. The record itself is the bullet table's (read-only).
#include <memory>
#include <vector>

#include "BulletData.pb.h"
#include "combat/tables/BulletDataConfig.h"
#include "core/EntityGroupType.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class AttTable;
class GameEntity;

class BulletData {
public:
    using DamageCountType = rec::BulletData::DamageCountType;

    // Builds one bullet entity of the record's kind, flying from pos with shootvp for lifetime
    // seconds for group, hitting with a copy of attackdata plus the record's bonuses; parat is the
    // shooting anchor (may be null). A shrapnel record makes its carrier and adds the emitter.
    // Null, with one warning line, when the record cannot fly: a kind without bullets, a missing
    // object template or carrier, a trajectory without a class.
    static GameEntity* CreatBullet(const BulletRecord& bullet, const std::shared_ptr<const AttTable>& attackdata,
                                   const std::vector<int>& otherdamages, engine::Ref<engine::SceneObject> parat,
                                   engine::Vector3 pos, engine::Quaternion rot, engine::Vector3 shootvp, float lifetime,
                                   EntityGroupType group);
    // The record's damage list; extra damages (when there is at least one) replace its first id.
    static std::vector<int> GetDamageList(const rec::BulletData& bullet, const std::vector<int>& otherlist);
    // The larger of the reach of its damage effects and the extent of its hit shape (half the box
    // diagonal, or the sphere radius).
    static float GetDamageRange(const rec::BulletData& bullet);
    // Single for kinds that do not say.
    static DamageCountType GetDamageCountType(const rec::BulletData& bullet);

    // Carriers of carriers deeper than this are refused (a shrapnel record naming itself).
    static constexpr int kMaxCarrierDepth = 4;
};

}  // namespace game
