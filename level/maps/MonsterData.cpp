/*
 * Reads a spawn item's placement rule; a value other than Round counts as Area.
 */
#include "level/maps/MonsterData.h"

namespace game {

MonsterData::MonsterLoadType MonsterData::LoadType(const rec::MapItem& item) {
    if (!item.has_monsterdata()) return MonsterLoadType::Area;
    return item.monsterdata().loadtype() == rec::MonsterData::Round ? MonsterLoadType::Round : MonsterLoadType::Area;
}

}  // namespace game
