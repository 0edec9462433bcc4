/*
 * Drives the game from one engine component. Awake builds the services and one update list per
 * kind; Update then delivers events, builds commands, runs as many fixed steps as the elapsed time
 * allows, does one frame update and releases the queued entities. Scene changes go through a
 * loading scene and stay pending until LoadingEnd. Creating runs and heroes is left to hooks,
 * which must be registered before StartGame or LoadActor is called.
 */
#include "core/GameMain.h"

#include "core/GameEntity.h"
#include "engine/app/SceneManager.h"
#include "engine/app/Time.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

namespace game {
namespace {

// The fixed order in which the kinds' lists run each step.
constexpr std::array<GameComType, 20> kSystemOrder = {
    GameComType::ActorCommand,    GameComType::ActorSkill,     GameComType::ActorAi,       GameComType::MonsterSystem,
    GameComType::BulletMachine,   GameComType::DeadMachine,    GameComType::LootTrigger,   GameComType::GameLevel,
    GameComType::ActorAming,      GameComType::ActorAttribute, GameComType::DamageAttribute, GameComType::PassiveEffect,
    GameComType::LifeAttribute,   GameComType::EnergyAttribute, GameComType::EntityGroup,  GameComType::ActorWeapon,
    GameComType::EntityTrail,     GameComType::BulletPhysics,  GameComType::ActorPhysics,  GameComType::AnimatorView};
}  // namespace

GameMain& GameMain::Create() {
    engine::SceneObject* obj = engine::SceneObject::Create("GameMain");
    engine::DontDestroyOnLoad(*obj);
    GameMain* g = obj->AddComponent<GameMain>();  // Awake runs inside, before we return
    // Set only once Awake has returned, so Awake and whatever it calls must not use GetIns: it
    // would find no root yet and create a second one.
    s_ins = g;
    return *g;
}

bool GameMain::Exists() { return static_cast<bool>(s_ins); }

GameData* GameMain::ChosenRun() {
    GameMain* g = s_ins.Get();
    return g ? g->ChooseGameData.get() : nullptr;
}

GameMain::Hooks& GameMain::GetHooks() {
    // Built on the first call and independent of the root, so hooks can be registered before the
    // root exists.
    static Hooks hooks;
    return hooks;
}

void GameMain::Awake() {
    GameTime = 0;
    m_logicFrame = 30;
    m_fixedDelta = 1.0f / 30;
    m_commandSystem = std::make_unique<CommandSystem>();
    // The input system keeps a reference to the command system, which therefore has to be built
    // first.
    m_inputSystem = std::make_unique<GameInputSystem>(*m_commandSystem);
    m_eventSystem = std::make_unique<GameEventSystem>();
    m_physicsSystem = std::make_unique<GamePhysicsSystem>();
    m_singleActionSystem = std::make_unique<SingleActionSystem>();
    m_timeScaleSystem = std::make_unique<TimeScaleSystem>();
    m_list.clear();
    m_list.reserve(kSystemOrder.size());
    for (GameComType t : kSystemOrder) m_list.emplace_back(t);
    m_byType.fill(nullptr);
    // These pointers aim into m_list, so they are taken only after it is filled; adding a list
    // later could move the elements and leave them dangling. Kinds absent from kSystemOrder stay
    // null.
    for (SystemTemplate& s : m_list) m_byType[static_cast<size_t>(s.GetGameComType())] = &s;
    m_delta = 0;
}

void GameMain::OnDestroy() {
    // Entities still queued are released with their scene; nothing else to hand back.
    m_removeList.clear();
}

// A rate of 50 gives steps of 0.02 s. Time already accumulated is kept and used up in steps of the
// new length.
void GameMain::SetLogicFrame(int v) {
    if (v <= 0) {
        engine::LogError("GameMain: logic frame rate must be positive, got " + std::to_string(v));
        return;
    }
    m_logicFrame = v;
    m_fixedDelta = 1.0f / static_cast<float>(v);
}

SystemTemplate* GameMain::GetSystem(GameComType tp) {
    const auto i = static_cast<size_t>(tp);
    return i < m_byType.size() ? m_byType[i] : nullptr;
}

void GameMain::Update() {
    float dt = engine::Time::deltaTime();
    GameTime += dt;
    // While paused, events stay queued and no time is accumulated, so resuming brings no burst of
    // catch-up steps. GameTime and the release of removed entities carry on.
    if (PauseState <= 0) {
        m_eventSystem->DeliverEvents();
        m_inputSystem->CommandUpdate();
        m_delta += dt;
        // With 1/30 s steps, 0.02 s left over plus a 0.05 s frame makes 0.07 s: two steps run and
        // about 0.0033 s is carried over. A short frame may run no step at all.
        while (m_delta >= m_fixedDelta) {
            m_delta -= m_fixedDelta;
            GameFixedUpdate(m_fixedDelta);
        }
        FrameUpdate();
    }
    ReleaseRemoved();
}

void GameMain::GameFixedUpdate(float fixedlt) {
    ++m_stepCount;
    m_timeScaleSystem->StepUpdate(fixedlt);
    m_singleActionSystem->StepUpdate(fixedlt);
    for (SystemTemplate& s : m_list) s.StepUpdate(fixedlt);
    // Physics comes last, so it works with what the lists have changed in this same step.
    m_physicsSystem->PhysicsUpdate(fixedlt);
}

void GameMain::FrameUpdate() {
    m_timeScaleSystem->FrameUpdate(engine::Time::unscaledDeltaTime());
    // Called after the catch-up steps, so each step of this frame runs with the commands built
    // before them.
    m_commandSystem->CommandClear();
    m_inputSystem->LateInputUpdate();
    float dt = engine::Time::deltaTime();
    for (SystemTemplate& s : m_list) s.FrameUpdate(dt);
}

void GameMain::RemoveEntity(engine::Ref<GameEntity> eg) { m_removeList.push_back(eg); }

void GameMain::ReleaseRemoved() {
    // Length read anew: a release may queue further entities, released in this same pass.
    for (size_t i = 0; i < m_removeList.size(); ++i) {
        // Copied, because a release that queues another entity may reallocate the list. An entity
        // that was destroyed in the meantime gives null below and is passed over.
        engine::Ref<GameEntity> e = m_removeList[i];
        if (GameEntity* entity = e.Get()) entity->Release();
    }
    m_removeList.clear();
}

void GameMain::StartGame(int lvindex) {
    Hooks& h = GetHooks();
    if (!h.newRun || !h.runScene) {
        engine::LogError("GameMain.StartGame: no run factory registered");
        return;
    }
    ChooseGameData = h.newRun(lvindex);
    // A factory that returns null ends the start here: the former run is already replaced by null
    // and the scene stays as it is.
    if (!ChooseGameData) return;
    const std::string scene = h.runScene(*ChooseGameData);
    // The game-mode table names the scene; one this build does not have would never load, so the
    // player goes back to where the start was asked instead.
    if (!engine::SceneManager::Get().Has(scene)) {
        const std::string back = engine::SceneManager::Get().ActiveSceneName();
        engine::LogError("GameMain.StartGame: chapter " + std::to_string(lvindex) + " names no known scene (\"" + scene +
                         "\"); back to " + back);
        // Dropped before going back, so ChosenRun returns null rather than a run that has no
        // scene.
        ChooseGameData.reset();
        LoadingToScene(back);
        return;
    }
    LoadingToScene(scene);
}

void GameMain::LoadingToScene(const std::string& sc) {
    // The flag stays up until LoadingEnd, so a request made meanwhile leaves ToScene with the
    // first target.
    if (m_isloading) return;
    m_isloading = true;
    engine::SceneManager::Get().LoadScene("loading");
    ToScene = sc;
}

void GameMain::LoadingEnd() {
    m_isloading = false;
    CurrectScene = ToScene;
}

void GameMain::LoadActor(engine::Vector3 pos) {
    // Only queued, so the old hero still exists beside the new one until the queue is next
    // released.
    if (Player) RemoveEntity(Player);
    // Input values and the Player group's commands are cleared before the hero is created, so that
    // it does not start by acting on input meant for the old one.
    m_inputSystem->ClearInputVallue();
    m_commandSystem->CommandClear(EntityGroupType::Player);
    Hooks& h = GetHooks();
    if (!h.createHero) {
        engine::LogError("GameMain.LoadActor: no hero factory registered");
        // The old hero is already queued for release, so the reference is dropped too and the game
        // is left without a player.
        Player.Reset();
        return;
    }
    Player = h.createHero(pos);
}

}  // namespace game
