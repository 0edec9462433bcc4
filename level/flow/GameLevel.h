#pragma once
// The level controller of one chapter run, on the level entity "levle": a gameplay component (it
// steps with the logic steps) and the state machine of the run. Its states run in order: the
// start state, then each map of the chapter with a transition between two maps; after the last
// transition it books the chapter progress and opens the finish screen.
//
// States are held by shared ownership: while a map runs, the current and the prepared state are
// the same map, and a state may hand over (re-entering ChangeState) from inside its own update,
// so FixUpdate keeps the running state alive until its update returns. A map left by a
// transition stays alive in that transition until the transition ends it.
#include <memory>

#include "GameLevelData.pb.h"
#include "ModuleGroupConfig.pb.h"
#include "combat/actors/IMachine.h"
#include "combat/actors/StateBase.h"
#include "core/GameCom.h"

namespace game {

class GameModuleMap;

class GameLevel : public GameCom, public IMachine {
public:
    GameLevel() : GameCom(GameComType::GameLevel) {}

    // --- Machine ---
    // Switch 1: a transition with the NPC leaves the given map; 0: the same without the NPC;
    // -1: ends the given state and starts the prepared map, or ends the level when none is
    // prepared. Any other id is ignored.
    void ChangeState(StateBase& state, int swchid) override;

    // --- Gameplay component ---
    // Keeps the chapter record (absent unless cd carries one) with the run's mode and chapter,
    // and loads the chapter's module group.
    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;
    // Starts the start state; a run that already passed every map goes straight to the level end.
    void GameComStart() override;
    // Ends the running state, then the prepared one (the same map twice while a map runs).
    void GameComStop() override;
    void FixUpdate(float dt) override;

    // Joins the update list and reads the chapter's cleared-map count as it stands now.
    void OnEnable() override;
    // Removes the running map's navigation data and leaves the update list.
    void OnDisable() override;

    // --- Maps ---
    // Prepares the map of the run's map index (built now, started later); nothing past the end.
    void LoadStartMap();
    // Moves the run to the next map index and prepares it; false when the chapter has no more.
    bool LoadNextMap();

    // --- Queries ---
    std::shared_ptr<const rec::GameLevelData> GameLevelData;
    std::shared_ptr<const rec::ModuleGroupConfig> moduleGroupConfig;
    StateBase* CurrectState() const { return currectstate.get(); }
    // The prepared map; after a map started it stays that map until the next one is prepared.
    GameModuleMap* NextMap() const;
    int LevelMode() const { return m_levelMode; }
    int LevelGroup() const { return m_levelGroup; }
    int OldLevelData() const { return m_oldleveldata; }
    bool IsTutorial() const { return GameLevelData && GameLevelData->istutorial(); }

private:
    void PrepareMap(int mapIndex);
    void LevelEnd();
    // The shared handle of a state this level holds, or null.
    std::shared_ptr<StateBase> Held(StateBase& state) const;

    std::shared_ptr<StateBase> currectstate;
    std::shared_ptr<StateBase> nextState;
    int m_oldleveldata = 0;
    int m_levelMode = 0;
    int m_levelGroup = 0;
};

}  // namespace game
