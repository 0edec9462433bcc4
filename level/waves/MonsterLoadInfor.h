#pragma once
// One run-time spawn entry of a map: the record entry with the chapter's template names for its
// rank, the strength of its monsters, its wave, and whether and how long it has waited.
#include <optional>
#include <string>
#include <vector>

#include "MapItem.pb.h"
#include "ModuleMapData.pb.h"
#include "combat/base/MonsterPower.h"
#include "engine/math/Vector3.h"

namespace game {

struct MonsterLoaderServices;

class MonsterLoadInfor {
public:
    // Radius within which a spawn point is snapped to the navigation mesh.
    static constexpr float kSampleRadius = 5.0f;

    rec::MonsterInfor monsterInfor;
    std::optional<rec::MonsterData> monsterData;  // the spawn-area item; none for another kind
    std::vector<std::string> loadnames;
    float attack = 0;
    float hp = 0;
    int loadGroup = 0;
    bool hasLoad = false;
    float delay = 0;  // seconds counted while the wave is current and the entry has not fired

    MonsterPower Rank() const { return static_cast<MonsterPower>(monsterInfor.monsterid()); }
    int MonsterNumber() const { return monsterInfor.monsternumber(); }

    // None for an empty list or a negative index; index 0 draws a name at random; index n > 0
    // names entry (n - 1) modulo the list length.
    std::optional<std::string> GetMonsterName() const;
    // Where monster k of the entry appears, snapped to the navigation mesh within kSampleRadius;
    // the entry's point when there is no walkable point nearby.
    engine::Vector3 GetLoadPos(int k, const MonsterLoaderServices& services) const;

private:
    engine::Vector3 RawLoadPos(int k, const MonsterLoaderServices& services) const;
};

}  // namespace game
