#pragma once
// The current run (the game root's ChooseGameData): chapter, mode, maps passed, loot, run level
// and experience, buffs, life and energy shares, play time. Written to "/GameData" at each map
// switch so that an interrupted run can be resumed, and deleted when the run ends.
#include <functional>
#include <memory>
#include <string>

#include "GameData.pb.h"
#include "GameLevelData.pb.h"
#include "data/record/DateTime.h"

namespace game {

class GameData {
public:
    static inline const std::string gamedatapath = "/GameData";

    // An empty run whose play time counts from now.
    GameData();
    // A new run of chapter lvindex in the progress record's selected mode.
    static std::shared_ptr<GameData> NewRun(int lvindex);

    rec::GameData& Data() { return m_data; }
    const rec::GameData& Data() const { return m_data; }

    // Adds the elapsed play time and writes the snapshot; false (logged) when the write failed.
    bool Save();
    // The saved snapshot, or null when there is none or it cannot be read.
    static std::shared_ptr<GameData> GetGameData();
    // Deletes the saved snapshot.
    static void Clear();

    // Adds the whole seconds since LastDateTime (never a negative amount) and restarts the count.
    void AddGameTime();
    // Records a collected item: merged into the first entry of the same record when both stack,
    // else appended.
    void AddLootItem(const rec::Item& item);
    // Run experience against the mode's level-up table; one level tip per run level gained.
    void AddExp(int addexp);
    // The scene of the run's chapter; empty when the table has none.
    std::string GameScene() const;

    // Whether the run's loot was granted to the progress record; a run is settled once.
    bool IsSettled() const { return m_settled; }
    void MarkSettled() { m_settled = true; }

    // Not stored: where play time counts from, and the chapter record of the run.
    DateTime LastDateTime;
    std::shared_ptr<const rec::GameLevelData> GameLevelData;

    // Called once per run level gained (the run screen shows a level tip); set by the screens.
    static std::function<void()>& LevelTipHook();

private:
    rec::GameData m_data;
    bool m_settled = false;  // not stored: a settled run's snapshot is deleted
};

}  // namespace game
