#pragma once
// What a chapter record (rec::GameLevelData) answers: whether a chapter is open, the strength of
// its monsters, its icon and its name. The records themselves are read-only.
#include <memory>
#include <string>

#include "GameLevelData.pb.h"
#include "combat/base/MonsterPower.h"
#include "engine/assets/Image.h"

namespace game {

class GameLevelData {
public:
    // Whether chapter index of mode (0 normal, 1 hard) is open. Normal chapter 0 is always open,
    // normal chapter i > 0 once normal chapter i - 1 is fully cleared; hard chapter 0 once normal
    // chapter 1 is fully cleared, hard chapter i > 0 once hard chapter i - 1 is. A chapter is
    // fully cleared when its cleared-map count in the progress record reaches its map count.
    // Negative indices and other modes are never open; a chapter the progress record or the
    // game-mode table does not hold is not cleared (logged).
    static bool IsUnLock(int mode, int index);

    // The base value of the map index for the rank (the normal arrays below Boss, the boss arrays
    // from Boss on) times the rank's multiplier. 0 (logged) when the map index lies outside the
    // array or the rank has no multiplier.
    static float GetMonsterAttackValue(const rec::GameLevelData& data, MonsterPower rank, int mapIndex);
    static float GetMonsterHpValue(const rec::GameLevelData& data, MonsterPower rank, int mapIndex);

    // The chapter icon (sprite of the board group); null (logged) when it is missing.
    static std::shared_ptr<const engine::Image> Icon(const rec::GameLevelData& data);
    // The chapter name in the current language.
    static std::string NameStr(const rec::GameLevelData& data);
};

}  // namespace game
