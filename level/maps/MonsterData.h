#pragma once
// What a monster spawn-area item of the catalogue says about where its monsters appear.
#include "MapItem.pb.h"

namespace game {

class MonsterData {
public:
    // Where the monsters of an entry appear; the numbers are those of the records.
    enum class MonsterLoadType : int {
        Area = 0,   // at random inside the entry's box
        Round = 1,  // on a circle about the hero
    };

    // The spawn-area item's placement rule; Area for an item that is not a spawn area.
    static MonsterLoadType LoadType(const rec::MapItem& item);
};

}  // namespace game
