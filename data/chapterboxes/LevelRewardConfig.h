#pragma once
// The chapter box table (asset "LevelRewardConfig"): the normal and hard boxes, each opening when
// enough maps of its chapter are cleared and claimed once. Loaded on first use and kept for the
// process; its records are never changed. Every GetIns adds the boxes missing from the loaded
// progress record's claim states (as unclaimed) and saves when it added any.
#include <memory>
#include <vector>

#include "LevelRewardConfig.pb.h"

namespace game {

class LevelRewardConfig {
public:
    using BoxList = std::vector<const rec::LevelRewardData*>;

    static LevelRewardConfig& GetIns();
    // Adds every box missing from its mode's claim states with state 0; saves once per mode
    // that gained entries. Nothing before a sign-in.
    void Init();

    // The mode's list in configuration order (0 normal, any other mode hard).
    const google::protobuf::RepeatedPtrField<rec::LevelRewardData>& GetLevelRewardDatas(int mode) const;
    // The first box with that id in the mode's list, or null.
    const rec::LevelRewardData* GetLevelRewardByID(int id, int mode) const;
    // The mode's boxes grouped by chapter, chapters in order, configuration order within one. A
    // box whose chapter the mode does not have is left out (logged).
    BoxList GetAllLevelRewardDatas(int mode) const;
    // The box the level page shows: the first unclaimed box whose prerequisite is none or
    // claimed; when none qualifies and the chain's last box is claimed, the mode's last box;
    // otherwise null.
    const rec::LevelRewardData* GetCurrLevelRewardData(int mode) const;
    // The current box of the player's mode is opened and not yet claimed.
    bool IsExitReward() const;

    // --- Tests and tools ---
    static void SetTable(rec::LevelRewardConfig table);
    static void Reset();

private:
    explicit LevelRewardConfig(std::shared_ptr<const rec::LevelRewardConfig> table) : m_table(std::move(table)) {}

    std::shared_ptr<const rec::LevelRewardConfig> m_table;
};

}  // namespace game
