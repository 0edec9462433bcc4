#pragma once
// Builds monsters from their templates and gives each its faction, rank, attack and life. The
// per-monster values go into the monster's own attribute table, never into the cached template.
#include <string>

#include "combat/base/MonsterPower.h"
#include "core/EntityGroupType.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

class GameEntity;

class MonsterFactory {
public:
    // The template monstername from the monster pack (group and name both monstername) at the
    // pose, with Group, MonsterPower, GroupMask, Attack and Hp set and full life. Null (and the
    // factory's error line) when the template is missing; a template without attributes or life
    // is reported and its monster returned as built.
    static GameEntity* CreatMonster(const std::string& monstername, MonsterPower monsterpower, EntityGroupType group,
                                    int groupmask, float attack, float hp, engine::Vector3 loadPos, engine::Quaternion qua);
    // The same from any pack (the test scenes keep their monsters with the actors).
    static GameEntity* CreatMonster(const std::string& pack, const std::string& monstername, MonsterPower monsterpower,
                                    EntityGroupType group, int groupmask, float attack, float hp, engine::Vector3 loadPos,
                                    engine::Quaternion qua);
};

}  // namespace game
