#pragma once
// The game root: created on first use, kept across scene loads. Owns the core services and one
// update list per component kind, and drives the simulation once per rendered frame: queued
// events, input to commands, fixed 1/30 s logic steps from a catch-up accumulator, one frame
// update, then the release of entities queued for removal.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CommandSystem.h"
#include "core/GameComType.h"
#include "core/GameEventSystem.h"
#include "core/GameInputSystem.h"
#include "core/GamePhysicsSystem.h"
#include "core/SingleActionSystem.h"
#include "core/SystemTemplate.h"
#include "core/TimeScaleSystem.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class GameEntity;
class GameData;
class CameraTargets;
class GameCamera;

class GameMain : public engine::Component {
public:
    // Inline: gameplay code asks for the root many times a step.
    static GameMain& GetIns() {
        if (GameMain* g = s_ins.Get()) return *g;
        return Create();
    }
    // True once the root exists (code that runs during shutdown must not create it again).
    static bool Exists();
    // The chosen run (ChooseGameData); null when there is none or the root does not exist (a
    // lookup never creates it).
    static GameData* ChosenRun();

    // --- Services ---
    GameEventSystem& GetGameEventSystem() { return *m_eventSystem; }
    GameInputSystem& GetGameInputSystem() { return *m_inputSystem; }
    CommandSystem& GetCommandSystem() { return *m_commandSystem; }
    GamePhysicsSystem& GetGamePhysicsSystem() { return *m_physicsSystem; }
    TimeScaleSystem& GetTimeScaleSystem() { return *m_timeScaleSystem; }
    SingleActionSystem& GetSingleActionSystem() { return *m_singleActionSystem; }

    // The update list of a kind; null for GomCount or any kind without a list.
    SystemTemplate* GetSystem(GameComType tp);

    // --- Run and scene state ---
    float GameTime = 0;  // sum of the scaled frame times since creation
    std::shared_ptr<GameData> ChooseGameData;
    engine::Ref<GameEntity> Player;
    engine::Ref<CameraTargets> cameraTargets;  // the scene's camera rig, set by the scene's start-up
    engine::Ref<GameCamera> gameCamera;
    std::string ToScene;
    std::string CurrectScene;
    int PauseState = 0;  // a counter: each pausing screen raises it by one and lowers it on close

    int LogicFrame() const { return m_logicFrame; }
    void SetLogicFrame(int v);
    float FixedDelta() const { return m_fixedDelta; }
    long LogicStepCount() const { return m_stepCount; }

    // Queues the entity for release at the end of the frame (also while paused).
    void RemoveEntity(engine::Ref<GameEntity> eg);
    void StartGame(int lvindex);
    // Switches through the scene "loading"; a second request while one is under way is ignored.
    void LoadingToScene(const std::string& sc);
    // Called by the loading screen when it begins the real load.
    void LoadingEnd();
    bool IsLoading() const { return m_isloading; }
    // Replaces the player with a fresh hero at pos.
    void LoadActor(engine::Vector3 pos);

    void GameFixedUpdate(float fixedlt);
    void FrameUpdate();

    // What the root needs from the layers above it, registered by them at start-up.
    struct Hooks {
        // A new run of chapter lvindex in the current mode, and the scene name it plays in.
        std::function<std::shared_ptr<GameData>(int lvindex)> newRun;
        std::function<std::string(const GameData&)> runScene;
        // Creates and sets up the hero at pos (weapon, faction, attributes, life, camera, immunity).
        std::function<engine::Ref<GameEntity>(engine::Vector3 pos)> createHero;
    };
    static Hooks& GetHooks();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static GameMain& Create();
    void ReleaseRemoved();
    inline static engine::Ref<GameMain> s_ins;

    std::unique_ptr<GameInputSystem> m_inputSystem;
    std::unique_ptr<CommandSystem> m_commandSystem;
    std::unique_ptr<GameEventSystem> m_eventSystem;
    std::unique_ptr<GamePhysicsSystem> m_physicsSystem;
    std::unique_ptr<SingleActionSystem> m_singleActionSystem;
    std::unique_ptr<TimeScaleSystem> m_timeScaleSystem;
    std::vector<SystemTemplate> m_list;
    // Each kind's list by its value: GetSystem is asked many times a step.
    std::array<SystemTemplate*, static_cast<size_t>(GameComType::GomCount)> m_byType{};
    int m_logicFrame = 30;
    float m_fixedDelta = 1.0f / 30;
    float m_delta = 0;
    bool m_isloading = false;
    std::vector<engine::Ref<GameEntity>> m_removeList;
    long m_stepCount = 0;
};

}  // namespace game
