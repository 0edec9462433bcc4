#pragma once
// The game-mode table (asset "GameModeConfig"): per mode (0 normal, 1 hard) the chapters in
// order, the scene of each, the run level-up table and the level-flow tuning; and the tutorial
// chapter. Loaded on first use and kept; it fits the progress record's chapter lists to the
// configured chapters.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "GameLevelData.pb.h"
#include "GameModeConfig.pb.h"

namespace game {

class GameModeConfig {
public:
    // Loaded on first use; fitted to the progress record when one is loaded.
    static GameModeConfig& GetIns();

    const rec::GameModeConfig& Config() const { return *m_config; }
    // Null for a mode that is negative or not configured.
    const rec::GameModeData* GetModeData(int mode) const;
    // The number of chapters of the mode (0 for an unknown mode).
    int ChapterCount(int mode) const;
    // The chapter record of chapter index of the mode; null when the mode or the index is out of
    // range or the record is missing. Records are read once and shared.
    std::shared_ptr<const rec::GameLevelData> GetLevelData(int levemode, int index) const;
    std::shared_ptr<const rec::GameLevelData> GetTutorialData() const;
    // The chapter's number of maps (its maxLevelCount); nothing without a chapter record.
    std::optional<int> GetMaxLevelCount(int levemode, int index) const;
    // The scene name of a chapter; empty when there is none.
    std::string GetScene(int levemode, int index) const;

    // Fits the progress record's chapter lists of modes 0 and 1 to the configured chapters:
    // missing chapters are added with 0; surplus ones are removed and the selected chapter
    // becomes the last configured one. Saves when it changed something.
    void Init();

    // --- Tests and tools ---
    using LevelSource = std::function<std::shared_ptr<const rec::GameLevelData>(const std::string& name)>;
    // Replaces the table; a source, when given, supplies chapter records by name.
    static void SetConfig(rec::GameModeConfig config, LevelSource source = nullptr);
    static void Reset();

private:
    GameModeConfig(std::shared_ptr<const rec::GameModeConfig> config, LevelSource source);
    std::shared_ptr<const rec::GameLevelData> LoadLevel(const std::string& name) const;

    std::shared_ptr<const rec::GameModeConfig> m_config;
    LevelSource m_source;
    mutable std::map<std::string, std::shared_ptr<const rec::GameLevelData>> m_levels;
};

}  // namespace game
