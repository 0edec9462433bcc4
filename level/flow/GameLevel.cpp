/*
 * Runs a chapter as a state machine over two slots: currectstate is what FixUpdate steps,
 * nextState is the map prepared to follow. States report back through ChangeState, which either
 * puts a transition in the current slot or ends the state and starts the prepared map; with
 * nothing prepared, LevelEnd books the progress and opens the finish screen. The run's levelindex
 * is the shared position that map loading advances and booking reads. Init has to come before
 * GameComStart, which does nothing without the chapter record.
 */
#include "level/flow/GameLevel.h"

#include <algorithm>
#include <string>

#include "ComData.pb.h"
#include "GameModeConfig.pb.h"
#include "core/GameMain.h"
#include "data/run/GameData.h"
#include "data/record/GameModeConfig.h"
#include "data/record/PrefileData.h"
#include "data/record/TaskDataConfig.h"
#include "data/record/TaskType.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "level/flow/LevelScreens.h"
#include "level/flow/LevelStartState.h"
#include "level/flow/TranslationSwitchMapState.h"
#include "level/mapstate/GameModuleMap.h"
#include "level/maps/GameLevelData.h"
#include "level/maps/ModuleGroupConfig.h"
#include "level/maps/ModuleMapData.h"

namespace game {
namespace {

// Borrowed from the root's shared handle and null when no run is chosen, so each method fetches
// and tests it anew instead of storing it.
GameData* Run() { return GameMain::GetIns().ChooseGameData.get(); }

const rec::GameModeData* ModeData(int mode) {
    const rec::GameModeData* data = GameModeConfig::GetIns().GetModeData(mode);
    if (!data) engine::LogWarning("GameLevel: no game mode " + std::to_string(mode) + "; default level tuning");
    return data;
}

}  // namespace

void GameLevel::OnEnable() {
    GameCom::OnEnable();
    // This count is the baseline LevelEnd uses to tell a first full clear from a replay, so it
    // must be read before the run books anything. It stays 0 without a progress record or a run.
    m_oldleveldata = 0;
    const GameData* run = Run();
    if (const PrefileData* p = PrefileData::IsLoaded() ? PrefileData::GetIns() : nullptr; p && run)
        m_oldleveldata = p->GetLevelData(run->Data().levemode(), run->Data().levelgroup());
}

void GameLevel::OnDisable() {
    // NextMap is null when nothing is prepared, and the membership test keeps the removal to data
    // the navigation mesh still holds.
    if (GameModuleMap* map = NextMap(); map && engine::NavMesh::Contains(map->NavInstance()))
        engine::NavMesh::RemoveNavMeshData(map->NavInstance());
    GameCom::OnDisable();
}

void GameLevel::Init(GameEntity&, const rec::ComData* cd) {
    // The chapter record is copied, so it outlives cd, which GamePlay::StartLevel keeps only as a
    // local.
    GameLevelData = cd && cd->has_gameleveldata() ? std::make_shared<const rec::GameLevelData>(cd->gameleveldata()) : nullptr;
    if (const GameData* run = Run()) {
        m_levelMode = run->Data().levemode();
        m_levelGroup = run->Data().levelgroup();
    }
    moduleGroupConfig = GameLevelData ? ModuleGroupConfig::Load(GameLevelData->cubegroup()) : nullptr;
}

void GameLevel::GameComStart() {
    GameData* run = Run();
    if (!GameLevelData || !run) return;
    // A snapshot taken after the last map's transition resumes here: no map is left to play, so
    // the run ends as it would have, and the finish screen settles it.
    if (run->Data().levelindex() >= GameLevelData->maxlevelcount()) {
        LevelEnd();
        return;
    }
    const rec::GameModeData* mode = ModeData(m_levelMode);
    auto start = std::make_shared<LevelStartState>(GetGameEntity(), mode ? mode->levelstartstatedata()
                                                                          : rec::LevelStartStateData{}, *this);
    // Stored before StateStart, so that a ChangeState call made while starting finds the state
    // through Held.
    currectstate = start;
    start->StateStart();
}

void GameLevel::GameComStop() {
    // Moving the handle out empties the slot before StateEnd runs, while the local keeps the state
    // alive until it returns. Because both slots can hold one map, a map's StateEnd must bear a
    // second call.
    if (std::shared_ptr<StateBase> s = std::move(currectstate)) s->StateEnd();
    currectstate.reset();
    if (std::shared_ptr<StateBase> s = std::move(nextState)) s->StateEnd();
    nextState.reset();
}

void GameLevel::FixUpdate(float dt) {
    // The copy keeps the state alive while it hands over from inside its own update.
    if (std::shared_ptr<StateBase> running = currectstate) running->StateUpdate(dt);
}

GameModuleMap* GameLevel::NextMap() const { return dynamic_cast<GameModuleMap*>(nextState.get()); }

// Matches by address to turn the plain reference given to ChangeState back into a shared owner.
std::shared_ptr<StateBase> GameLevel::Held(StateBase& state) const {
    if (currectstate.get() == &state) return currectstate;
    if (nextState.get() == &state) return nextState;
    return nullptr;
}

void GameLevel::ChangeState(StateBase& state, int swchid) {
    switch (swchid) {
        case 0:
        case 1: {
            const rec::GameModeData* mode = ModeData(m_levelMode);
            // The transition takes shared ownership of the map being left, because currectstate is
            // overwritten next and LoadNextMap later drops nextState. A state that is not a
            // GameModuleMap is passed on as null.
            auto trans = std::make_shared<TranslationSwitchMapState>(
                GetGameEntity(), mode ? mode->translationswitchmapdata() : rec::TranslationSwitchMapData{}, *this,
                std::dynamic_pointer_cast<GameModuleMap>(Held(state)), swchid == 1);
            currectstate = trans;
            trans->StateStart();
            return;
        }
        case -1: {
            // Held so that ending the state cannot free it while its own update is on the stack.
            [[maybe_unused]] std::shared_ptr<StateBase> leaving = Held(state);
            state.StateEnd();
            // Read only after StateEnd, so a map prepared while the state was ending is still
            // picked up. The slot is not emptied here, which is why both slots then share the map.
            if (nextState) {
                currectstate = nextState;
                currectstate->StateStart();
            } else {
                LevelEnd();
            }
            return;
        }
        default:
            return;
    }
}

// Requires GameLevelData to be set; both loaders test it before calling.
void GameLevel::PrepareMap(int mapIndex) {
    const rec::GameLevelData& level = *GameLevelData;
    std::string name;
    if (mapIndex >= 0 && mapIndex < level.maps_size())
        name = level.maps(mapIndex);
    else
        engine::LogError("GameLevel \"" + level.resname() + "\": no map record named for map " + std::to_string(mapIndex));
    // An exps list shorter than the map list gives 0 for the maps beyond it.
    const int exp = mapIndex >= 0 && mapIndex < level.exps_size() ? level.exps(mapIndex) : 0;
    auto map = name.empty() ? nullptr : ModuleMapData::Load(name);
    // Built even when no map record was found, with a null map, so nextState is set and
    // ChangeState does not take the gap for the end of the chapter.
    nextState = std::make_shared<GameModuleMap>(GetGameEntity(), engine::Vector3{}, engine::Quaternion::identity(),
                                                moduleGroupConfig, std::move(map), exp, this);
}

void GameLevel::LoadStartMap() {
    // Dropped first, so the early returns leave nothing prepared instead of an old map.
    nextState.reset();
    const GameData* run = Run();
    if (!GameLevelData || !run) return;
    const int index = run->Data().levelindex();
    if (index < GameLevelData->maxlevelcount()) PrepareMap(index);
}

bool GameLevel::LoadNextMap() {
    nextState.reset();
    GameData* run = Run();
    if (!GameLevelData || !run) return false;
    const int index = run->Data().levelindex() + 1;
    // Written before the end test on purpose of the resume path: in a chapter of 3 maps, leaving
    // map 2 stores 3 and returns false, and 3 is the value GameComStart recognises as a finished
    // run.
    run->Data().set_levelindex(index);
    if (index >= GameLevelData->maxlevelcount()) return false;
    PrepareMap(index);
    return true;
}

void GameLevel::LevelEnd() {
    currectstate.reset();
    GameData* run = Run();
    // The tutorial returns before the booking, so it changes neither the chapter's count, the
    // selection nor the achievement task.
    if (IsTutorial()) {
        GameData::Clear();
        LevelScreens::Push(UIType::UIGameFinish);
        return;
    }
    PrefileData* p = PrefileData::IsLoaded() ? PrefileData::GetIns() : nullptr;
    if (!p) engine::LogWarning("GameLevel: no progress record; the chapter's progress is not booked");
    const google::protobuf::RepeatedField<int32_t>* list = p ? p->GetLevelDatas(m_levelMode) : nullptr;
    if (list && run && GameLevelData && m_levelGroup >= 0 && m_levelGroup < list->size()) {
        const int max = GameLevelData->maxlevelcount();
        const int stored = p->GetLevelData(m_levelMode, m_levelGroup);
        int lv = run->Data().levelindex() + 1;
        // After the last of 3 maps levelindex is already 3, so lv is 4 and is capped to 3 before
        // it is stored. A stored count above lv is left alone, so progress does not go backwards.
        if (lv >= stored) {
            lv = std::min(lv, max);
            p->SetLevelData(m_levelMode, m_levelGroup, lv);
        }
        // A first full clear moves the selection on from the selected chapter (not from the one
        // just cleared) when the chapter after it is open.
        if (m_oldleveldata < max && lv == max) {
            // The bound keeps selected + 1 inside the list: with 5 chapters, a selection of 4 is
            // the last and stays.
            const int selected = p->GetChooseLevelIndex(m_levelMode);
            if (selected < list->size() - 1 && GameModeConfig::GetIns().GetLevelData(m_levelMode, selected + 1) &&
                game::GameLevelData::IsUnLock(m_levelMode, selected + 1))
                p->SetChooseLevelIndex(m_levelMode, selected + 1);
        }
    }
    // Pushed after the booking, so a screen reading the progress record finds the new values.
    LevelScreens::Push(UIType::UIGameFinish);
    if (p) TaskDataConfig::GetIns().SetTriggerAchievementTask(TaskType::PassAnyLevelNum, 0, 1);
}

}  // namespace game
