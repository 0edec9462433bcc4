/*
 * Answers chapter questions by combining a chapter record with the progress record, the game-mode
 * table and the resource loader. The unlock test turns a chapter into the one that must come
 * before it and compares that one's cleared maps with its map count. Attack and life values share
 * one calculation that differs only in the record fields handed to it. Failed lookups are logged
 * and give a closed chapter, a zero strength or a null icon, so callers must expect those values.
 */
#include "level/maps/GameLevelData.h"

#include <optional>

#include "core/ResLoader.h"
#include "data/record/GameModeConfig.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "engine/log/Log.h"

namespace game {
namespace {

constexpr int kNormal = 0;
constexpr int kHard = 1;

std::string ChapterName(int mode, int index) {
    return "chapter " + std::to_string(index) + " of mode " + std::to_string(mode);
}

// The chapter's cleared-map count has reached its map count.
bool FullyCleared(int mode, int index) {
    PrefileData* progress = PrefileData::GetIns();  // logs when no record is loaded
    if (!progress) return false;
    // The progress list may be absent or shorter than the chapter table, so the index is tested
    // before Get, which does no recoverable range check of its own.
    const google::protobuf::RepeatedField<int32_t>* cleared = progress->GetLevelDatas(mode);
    if (!cleared || index < 0 || index >= cleared->size()) {
        engine::LogWarning("GameLevelData: the progress record holds no " + ChapterName(mode, index));
        return false;
    }
    std::optional<int> maps = GameModeConfig::GetIns().GetMaxLevelCount(mode, index);
    if (!maps) {
        engine::LogWarning("GameLevelData: the game modes hold no " + ChapterName(mode, index));
        return false;
    }
    // With 10 maps in the chapter, a count of 9 is not enough, while 10 or more passes.
    return cleared->Get(index) >= *maps;
}

// The first multiplier entry of the rank.
std::optional<float> PowerOf(const google::protobuf::RepeatedPtrField<rec::MonsterPowerEntry>& powers, MonsterPower rank) {
    for (const rec::MonsterPowerEntry& entry : powers)
        if (static_cast<int>(entry.key()) == static_cast<int>(rank)) return entry.value();
    return std::nullopt;
}

// The caller passes matching arrays and multipliers for one quantity; what only fills the log
// text. Both lookups must succeed before anything is multiplied: a base of 120 with a multiplier
// of 1.5 gives 180.
float MonsterValue(const rec::GameLevelData& data, MonsterPower rank, int mapIndex,
                   const google::protobuf::RepeatedField<float>& normal, const google::protobuf::RepeatedField<float>& boss,
                   const google::protobuf::RepeatedPtrField<rec::MonsterPowerEntry>& powers, const char* what) {
    // The comparison relies on the order of the MonsterPower values: a rank placed below Boss
    // reads the normal array.
    const google::protobuf::RepeatedField<float>& base = rank < MonsterPower::Boss ? normal : boss;
    std::string where = "GameLevelData \"" + data.resname() + "\": ";
    if (mapIndex < 0 || mapIndex >= base.size()) {
        engine::LogWarning(where + "no monster " + what + " for map " + std::to_string(mapIndex) + " (" +
                           std::to_string(base.size()) + " maps)");
        return 0.0f;
    }
    std::optional<float> power = PowerOf(powers, rank);
    if (!power) {
        engine::LogWarning(where + "no " + what + " multiplier for monster rank " + std::to_string(static_cast<int>(rank)));
        return 0.0f;
    }
    return base.Get(mapIndex) * *power;
}

}  // namespace

bool GameLevelData::IsUnLock(int mode, int index) {
    if (index < 0) return false;
    if (mode == kNormal) return index == 0 || FullyCleared(kNormal, index - 1);
    // Hard chapter 0 depends on the normal mode, so IsUnLock(1, 0) tests normal chapter 1, while
    // IsUnLock(1, 3) tests hard chapter 2.
    if (mode == kHard) return index == 0 ? FullyCleared(kNormal, 1) : FullyCleared(kHard, index - 1);
    return false;
}

float GameLevelData::GetMonsterAttackValue(const rec::GameLevelData& data, MonsterPower rank, int mapIndex) {
    return MonsterValue(data, rank, mapIndex, data.normalattacks(), data.bossattacks(), data.monsterattpowers(), "attack");
}

float GameLevelData::GetMonsterHpValue(const rec::GameLevelData& data, MonsterPower rank, int mapIndex) {
    return MonsterValue(data, rank, mapIndex, data.normalhps(), data.bosshps(), data.monsterhppowers(), "life");
}

std::shared_ptr<const engine::Image> GameLevelData::Icon(const rec::GameLevelData& data) {
    std::shared_ptr<const engine::Image> icon = ResLoader::GetSprite(ResLoader::BoardGroup, data.icon());
    if (!icon) engine::LogWarning("GameLevelData \"" + data.resname() + "\": no icon \"" + data.icon() + "\"");
    return icon;
}

std::string GameLevelData::NameStr(const rec::GameLevelData& data) { return TextData::GetIns().GetText(data.levelnameid()); }

}  // namespace game
