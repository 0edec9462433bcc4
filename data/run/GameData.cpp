/*
 * Keeps the state of a run in one message that is saved and loaded whole, and updates its play
 * time, loot and experience. The settled mark and the time base live outside that message, so a
 * loaded run starts with fresh ones.
 */
#include "data/run/GameData.h"

#include "data/record/GameModeConfig.h"
#include "data/record/Item.h"
#include "data/record/PrefileData.h"
#include "data/files/RecordFile.h"
#include "engine/log/Log.h"

namespace game {

GameData::GameData() : LastDateTime(DateTime::Now()) {}

std::function<void()>& GameData::LevelTipHook() {
    static std::function<void()> hook;
    return hook;
}

std::shared_ptr<GameData> GameData::NewRun(int lvindex) {
    auto run = std::make_shared<GameData>();
    run->m_data.set_levelgroup(lvindex);
    PrefileData* p = PrefileData::GetIns();
    run->m_data.set_levemode(p ? p->LevelMode() : 0);
    return run;
}

bool GameData::Save() {
    // Time is added first so that the snapshot includes it; after a failed write it remains in
    // m_data.
    AddGameTime();
    return RecordFile::Save(gamedatapath, m_data);
}

std::shared_ptr<GameData> GameData::GetGameData() {
    // The constructor sets LastDateTime to now, so the time between the save and the resume is not
    // counted as play.
    auto run = std::make_shared<GameData>();
    if (RecordFile::Load(gamedatapath, run->m_data) != RecordFile::LoadResult::Loaded) return nullptr;
    return run;
}

void GameData::Clear() { RecordFile::Remove(gamedatapath); }

void GameData::AddGameTime() {
    DateTime now = DateTime::Now();
    DateTime::Seconds elapsed = LastDateTime.ElapsedSecondsUntil(now);
    m_data.set_gametime(m_data.gametime() + static_cast<float>(elapsed));
    LastDateTime = now;
}

void GameData::AddLootItem(const rec::Item& item) {
    if (Item::CanStack(item)) {
        for (rec::Item& entry : *m_data.mutable_loots()) {
            if (entry.itemplantformid() != item.itemplantformid()) continue;
            // When an entry refuses the merge, the search goes on to later entries of the same
            // record before a new one is appended.
            if (Item::StackItem(entry, item)) return;
        }
    }
    *m_data.add_loots() = item;
}

void GameData::AddExp(int addexp) {
    const rec::GameModeData* mode = GameModeConfig::GetIns().GetModeData(m_data.levemode());
    long long exp = static_cast<long long>(m_data.playerexp()) + addexp;
    int level = m_data.playerlevel();
    int gained = 0;
    if (mode) {
        // One grant can pass several levels. With thresholds {60, 80}, level 0 and 150 experience
        // become level 2 with 10 left. Past the end of the table the level stays and experience
        // piles up.
        while (level >= 0 && level < mode->levelupexps_size() && exp >= mode->levelupexps(level)) {
            exp -= mode->levelupexps(level);
            ++level;
            ++gained;
        }
    } else {
        engine::LogWarning("GameData: mode " + std::to_string(m_data.levemode()) + " has no level-up table");
    }
    m_data.set_playerlevel(level);
    // The sum is kept in 64 bits and capped here, so it cannot wrap to a negative value.
    m_data.set_playerexp(static_cast<int>(std::min<long long>(exp, INT32_MAX)));
    // The tips run after the new values are stored, so each call sees the final level.
    for (int i = 0; i < gained; ++i)
        if (LevelTipHook()) LevelTipHook()();
}

std::string GameData::GameScene() const {
    return GameModeConfig::GetIns().GetScene(m_data.levemode(), m_data.levelgroup());
}

}  // namespace game
