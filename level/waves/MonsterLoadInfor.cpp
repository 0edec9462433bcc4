/*
 * Picks a template name and a position for each monster of a spawn entry. The raw point depends on
 * the spawn-area kind: a random spot in a rectangle, a place on a ring around the hero, or the
 * entry's own point, which also serves when the area data or the hero is absent. GetLoadPos then
 * snaps it to walkable ground.
 */
#include "level/waves/MonsterLoadInfor.h"

#include "core/WVector3.h"
#include "data/record/DataRandom.h"
#include "engine/math/Quaternion.h"
#include "level/waves/MonsterLoaderServices.h"

namespace game {

std::optional<std::string> MonsterLoadInfor::GetMonsterName() const {
    const int count = static_cast<int>(loadnames.size());
    const int index = monsterInfor.monsterindex();
    if (count == 0 || index < 0) return std::nullopt;
    if (index == 0) return loadnames[static_cast<size_t>(DataRandom::Range(0, count))];
    // With three names, index 5 gives (5 - 1) % 3 = 1, the second name.
    return loadnames[static_cast<size_t>((index - 1) % count)];
}

engine::Vector3 MonsterLoadInfor::GetLoadPos(int k, const MonsterLoaderServices& services) const {
    const engine::Vector3 raw = RawLoadPos(k, services);
    std::optional<engine::Vector3> snapped =
        services.samplePosition ? services.samplePosition(raw, kSampleRadius) : std::nullopt;
    return snapped ? *snapped : ToVector3(monsterInfor.pos());
}

engine::Vector3 MonsterLoadInfor::RawLoadPos(int k, const MonsterLoaderServices& services) const {
    const engine::Vector3 pos = ToVector3(monsterInfor.pos());
    if (!monsterData) return pos;
    if (monsterData->loadtype() == rec::MonsterData::Area) {
        const rec::WVector3Int& size = monsterInfor.size();
        // Divided as floats, so a size of 5 reaches 2.5 to each side of the point.
        const float halfX = static_cast<float>(size.x()) / 2.0f;
        const float halfZ = static_cast<float>(size.z()) / 2.0f;
        const float x = DataRandom::Value(-halfX, halfX);  // x is drawn first
        const float z = DataRandom::Value(-halfZ, halfZ);
        return pos + engine::Vector3{x, 0, z};
    }
    if (monsterData->loadtype() == rec::MonsterData::Round) {
        engine::Ref<engine::SceneObject> heroRef = services.hero ? services.hero() : engine::Ref<engine::SceneObject>();
        engine::SceneObject* hero = heroRef.Get();
        const int number = MonsterNumber();
        if (!hero || number <= 0) return pos;
        // With four monsters, k = 1 stands at 90 degrees; number is above zero here, so the
        // division holds.
        const float yaw = static_cast<float>(k) * 360.0f / static_cast<float>(number);
        return hero->transform().position() +
               engine::Quaternion::Euler(0, yaw, 0) * engine::Vector3{0, 0, monsterInfor.para()};
    }
    return pos;
}

}  // namespace game
