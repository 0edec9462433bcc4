#include "level/flow/LevelStartState.h"

#include "core/CameraTargets.h"
#include "core/GameMain.h"
#include "data/run/GameData.h"
#include "engine/log/Log.h"
#include "level/flow/GameLevel.h"
#include "level/flow/LevelEffects.h"
#include "level/flow/LevelFlowHooks.h"
#include "level/flow/LevelScreens.h"
#include "level/mapstate/GameModuleMap.h"

namespace game {
namespace {

constexpr float kScreensDelaySeconds = 1;

}  // namespace

LevelStartState::LevelStartState(engine::Ref<GameEntity> entity, rec::LevelStartStateData data, GameLevel& level)
    : StateBase(entity, &level), levelStartStateData(std::move(data)), m_gamelevel(level) {}

void LevelStartState::StateStart() {
    IsEnd = false;
    m_step = 1;
    m_delay = 0;
    m_introAsked = false;
    m_gamelevel.LoadStartMap();
    GameModuleMap* map = m_gamelevel.NextMap();
    if (CameraTargets* rig = GameMain::GetIns().cameraTargets.Get(); rig && map) rig->SetTargetPos(map->GetActorLoadPos());
}

void LevelStartState::StateUpdate(float dt) {
    switch (m_step) {
        case 1:
            m_delay += dt;
            if (m_delay >= levelStartStateData.actordelay()) PlaceHero();
            break;
        case 2:
            m_delay += dt;
            if (m_delay > kScreensDelaySeconds) WaitForScreens();
            break;
        case 3:
            if (!LevelScreens::TopIs(UIType::UIStartBuff)) m_step = 4;
            break;
        case 4:
            // The last thing this update does: the level ends this state here.
            Machine->ChangeState(*this, -1);
            break;
        default:
            break;
    }
}

void LevelStartState::PlaceHero() {
    GameMain& root = GameMain::GetIns();
    GameModuleMap* map = m_gamelevel.NextMap();
    const engine::Vector3 start = map ? map->GetActorLoadPos() : engine::Vector3{};
    LevelEffects::ShowAt(levelStartStateData.effectin(), start);
    root.LoadActor(start);
    const GameData* run = root.ChooseGameData.get();
    if (run && run->Data().levelindex() != 0) {
        m_step = 4;
    } else {
        m_step = 2;
        m_delay = 0;
    }
}

void LevelStartState::WaitForScreens() {
    if (LevelScreens::TopIs(UIType::UITutorialSkillShow)) return;  // the introduction is up: wait
    // The introduction is asked for once: a screen that cannot open (or that closes without marking
    // itself seen) would otherwise be asked for again in every step and the run would never start.
    if (!m_introAsked && LevelFlowHooks::Get().IsExitSkillTutorial()) {
        m_introAsked = true;
        LevelScreens::PushByEvent(UIType::UITutorialSkillShow);
        if (LevelScreens::TopIs(UIType::UITutorialSkillShow)) return;
        engine::LogWarning("LevelStartState: the energy-skill introduction did not open; the run starts without it");
    }
    LevelScreens::PushByEvent(UIType::UIStartBuff);
    m_step = 3;
}

}  // namespace game
