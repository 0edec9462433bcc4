#pragma once
// The monster spawner of one map: run-time spawn entries grouped into numbered waves, the pending
// spawns they fired and the live monsters those created. Stepped by its map in logic steps; it
// keeps the HUD's remaining-monster counter current and points the nearest-monster arrow at a
// monster when all of them are off screen. Owned by the map state (one per map, from the map's
// start to its end); it holds only weak handles to scene objects.
#include <memory>
#include <vector>

#include "GameLevelData.pb.h"
#include "GameModeConfig.pb.h"
#include "ModuleGroupConfig.pb.h"
#include "ModuleMapData.pb.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "level/waves/ILastMonster.h"
#include "level/waves/MLoader.h"
#include "level/waves/MonsterCountType.h"
#include "level/waves/MonsterLoadInfor.h"
#include "level/waves/MonsterLoaderServices.h"

namespace game {

class MonsterLoader {
public:
    // Seconds between two checks of the nearest-monster arrow.
    static constexpr float kArrowCheckSeconds = 1.0f;

    explicit MonsterLoader(rec::MonsterLoaderData effects, MonsterLoaderServices services = MonsterLoaderServices::Default());
    // Pending spawns refer back to their spawner, so it stays where it was made.
    MonsterLoader(const MonsterLoader&) = delete;
    MonsterLoader& operator=(const MonsterLoader&) = delete;

    // The map's spawner from its spawn entries; null when the map record has no spawn entries.
    // Entries whose rank has no template names in the chapter are left out (neither spawned nor
    // counted); a spawn-area index outside the group's list is logged and spawns at the entry's
    // point.
    static std::unique_ptr<MonsterLoader> LoadMonster(const rec::ModuleMapData& map, const rec::ModuleGroupConfig& group,
                                                      const rec::GameLevelData& chapter, int mapIndex,
                                                      const rec::MonsterLoaderData& effects);
    // Appends a run-time entry (record order is firing order).
    void AddMonsterInfor(MonsterLoadInfor infor);

    // One logic step of dt seconds; nothing once the map is clear.
    void MonsterLoadUpdate(float dt);

    // All waves are done and no monster is left; from then on the spawner does nothing.
    bool IsClear = false;

    int GetMonsterCountByType(MonsterCountType type) const;
    // Entries not fired yet whose wave is at most the current wave.
    int GetCurrectLoadInforsCount() const;
    // Lists a live monster, then drops every listed object that is gone or no longer belongs to a
    // faction (a dying monster loses its faction component).
    void AddMonsterInScene(engine::Ref<engine::SceneObject> monster);
    // Removes every live and pending monster (map end).
    void ClearMonster();

    // --- State (tests and the level's triggers) ---
    int CurrentGroup() const { return m_loadGroup; }
    const std::vector<MonsterLoadInfor>& LoadInfors() const { return m_monsterLoadInfors; }
    const std::vector<std::unique_ptr<MLoader>>& Loaders() const { return m_loaders; }
    const std::vector<engine::Ref<engine::SceneObject>>& LoadMonsters() const { return m_loadMonsters; }
    const rec::MonsterLoaderData& Effects() const { return monsterLoaderData; }
    MonsterLoaderServices& Services() { return m_services; }

private:
    void StepLoaders(float dt);
    void PruneMonsters();
    void FireEntries(float dt);
    void Fire(MonsterLoadInfor& infor);
    void AdvanceGroup();
    void SetLastMonsterText();
    void SetNerlyMonster();

    rec::MonsterLoaderData monsterLoaderData;
    MonsterLoaderServices m_services;
    std::vector<MonsterLoadInfor> m_monsterLoadInfors;
    std::vector<std::unique_ptr<MLoader>> m_loaders;
    std::vector<engine::Ref<engine::SceneObject>> m_loadMonsters;
    int m_loadGroup = 0;
    // The HUD counter, and its object's handle: the handle tells whether it is still there each
    // step without casting across to the counter's interface again.
    ILastMonster* m_lastmonstext = nullptr;
    engine::Ref<engine::Object> m_lastmonstextObject;
    float m_checkDelay = 0;
};

}  // namespace game
