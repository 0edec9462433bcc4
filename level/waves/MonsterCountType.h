#pragma once
// What a map's spawner counts; the numbers are those callers and triggers store.
namespace game {

enum class MonsterCountType : int {
    All = 0,        // every monster the map's entries will spawn
    KilledAll = 1,  // monsters of fired entries that are neither pending nor alive
    LastAll = 2,    // monsters still to come plus those pending or alive
    LastInMap = 3,  // pending spawns plus live monsters
};

}  // namespace game
