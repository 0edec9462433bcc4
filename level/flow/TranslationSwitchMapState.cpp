/*
 * Carries the hero from a cleared map to the next as a step machine. StateUpdate handles one step
 * per call: the start delay, the loop of buff choices, the wait for the NPC and the loot, the walk
 * to the end point, then the way out and in. The timed steps share m_delay, so the code that leads
 * into one decides whether the clock restarts. The end point must exist before the walk is checked
 * and until TransOut has shown its effect there; StateEnd cleans up what is left.
 */
#include "level/flow/TranslationSwitchMapState.h"

#include <optional>

#include "ModuleGroupConfig.pb.h"
#include "PrefabData.pb.h"
#include "combat/ai/ActorAi.h"
#include "combat/bodies/ActorPhysics.h"
#include "combat/base/CombatAssets.h"
#include "combat/actors/EnergyAttribute.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/LifeAttribute.h"
#include "core/CameraTargets.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/ResLoader.h"
#include "data/run/GameData.h"
#include "data/record/PrefileData.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/object/World.h"
#include "engine/physics/Rigidbody.h"
#include "level/flow/GameLevel.h"
#include "level/flow/LevelEffects.h"
#include "level/flow/LevelFlowHooks.h"
#include "level/flow/LevelScreens.h"
#include "level/mapstate/GameModuleMap.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITextInfo.h"

namespace game {
namespace {

GameData* Run() { return GameMain::GetIns().ChooseGameData.get(); }

}  // namespace

TranslationSwitchMapState::TranslationSwitchMapState(engine::Ref<GameEntity> entity, rec::TranslationSwitchMapData data,
                                                     GameLevel& level, std::shared_ptr<GameModuleMap> oldmap, bool neednpc)
    : SwitchMapState(entity, level, std::move(oldmap)), translationSwitchMapData(std::move(data)), m_neednpc(neednpc) {
    // The hero's position is the fallback, overwritten below by the first Boss or BigBoss in list
    // order. It is captured in the constructor because StartDelay queues the monsters for removal
    // before LoadNpc uses the position.
    if (const GameEntity* hero = GameMain::GetIns().Player.Get()) m_bosspos = hero->transform().position();
    SystemTemplate* groups = GameMain::GetIns().GetSystem(GameComType::EntityGroup);
    if (!groups) return;
    for (engine::ObjectId id : groups->GetComList()) {
        auto* group = SystemTemplate::ResolveAs<EntityGroup>(id);
        if (group && (group->MonsterPower == MonsterPower::Boss || group->MonsterPower == MonsterPower::BigBoss)) {
            m_bosspos = group->transform().position();
            return;
        }
    }
}

void TranslationSwitchMapState::StateStart() {
    // Must come first: it writes m_step and m_delay, which are replaced below, and computes the
    // m_chooseuiCount that the delay depends on.
    SwitchMapState::StateStart();
    m_step = TransSwitchStep::StartDelay;
    // The wait ends at the same limit either way, so the short one is made by starting the clock
    // late: 1.5 - 1.0 leaves 0.5 s.
    m_delay = m_neednpc || m_chooseuiCount > 0 ? 0.0f : 1.0f;
}

void TranslationSwitchMapState::StateUpdate(float dt) {
    switch (m_step) {
        case TransSwitchStep::StartDelay: StartDelay(dt); break;
        case TransSwitchStep::WaitLevelUpCheck:
            m_delay += dt;
            if (m_delay >= kLevelUpCheckSeconds) m_step = TransSwitchStep::LevelUpCheck;
            break;
        case TransSwitchStep::LevelUpCheck: LevelUpCheck(); break;
        case TransSwitchStep::ChooseBuff: ChooseBuff(); break;
        case TransSwitchStep::LoadNpc:
            // Nothing is loaded in this step before the NPC is gone. With no NPC the reference is
            // empty and the end point is placed at once; otherwise the transition stays here until
            // the reference no longer holds one.
            if (!m_npc) {
                LoadEndPoint();
                m_step = TransSwitchStep::WaitLoot;
            }
            break;
        case TransSwitchStep::WaitLoot:
            // Counts on from the level-up wait: the delay is not reset in between.
            m_delay += dt;
            // The clock enters at about 0.3 s from the level-up wait, so roughly 0.7 s remain of
            // the full second.
            if (m_delay >= kWaitLootSeconds) m_step = TransSwitchStep::AntiCheck;
            break;
        case TransSwitchStep::AntiCheck:
            if (LevelScreens::TopIs(UIType::UIGamePlay)) m_step = TransSwitchStep::CheckToEndPoint;
            break;
        case TransSwitchStep::CheckToEndPoint: CheckToEndPoint(); break;
        case TransSwitchStep::TransOut: TransOut(); break;
        case TransSwitchStep::WaitTrans:
            m_delay += dt;
            if (m_delay >= translationSwitchMapData.transtime()) {
                m_step = TransSwitchStep::TransIn;
                // The old map ends one update before TransIn builds the next, so the two are not
                // handled in the same step.
                if (m_oldmap) m_oldmap->StateEnd();
            }
            break;
        case TransSwitchStep::TransIn: TransIn(); break;
        case TransSwitchStep::End:
            // Saved before ChangeState, as this state must do nothing more after that call.
            if (GameData* run = Run()) run->Save();
            // The last thing this update does: the level ends this state here.
            Machine->ChangeState(*this, -1);
            break;
        default: break;
    }
}

void TranslationSwitchMapState::StateEnd() {
    IsEnd = true;
    // Resolved through the reference because the end point hangs under the old map's root, when
    // there is one, and may already have gone with it.
    if (engine::SceneObject* end = m_endpoint.Get()) engine::Destroy(end);
    m_endpoint.Reset();
    if (m_npc) GameMain::GetIns().RemoveEntity(m_npc);
}

void TranslationSwitchMapState::StartDelay(float dt) {
    m_delay += dt;
    if (m_delay <= kStartDelaySeconds) return;
    // The sweep comes before the NPC is created, so it only sees entities that were there before.
    RemoveSummonMonster();
    if (m_neednpc) LoadNpc();
    m_delay = 0;
    m_step = TransSwitchStep::WaitLevelUpCheck;
}

// Spends one choice per pass. With two levels gained the count goes 2, 1, then back here from
// ChooseBuff, then 0, after which ChooseBuff moves on by itself. The branch for an empty count is
// therefore reached only when no level was gained.
void TranslationSwitchMapState::LevelUpCheck() {
    if (m_chooseuiCount < 1) {
        EnableNpcAi();
        m_step = TransSwitchStep::LoadNpc;
        return;
    }
    LevelScreens::Push(UIType::UIChooseBuff);
    // Counted as spent when pushed, not when closed: if the screen does not open, ChooseBuff finds
    // another one on top and goes on instead of waiting forever.
    --m_chooseuiCount;
    m_step = TransSwitchStep::ChooseBuff;
}

void TranslationSwitchMapState::ChooseBuff() {
    if (LevelScreens::TopIs(UIType::UIChooseBuff)) return;
    if (m_chooseuiCount < 1) {
        EnableNpcAi();
        m_step = TransSwitchStep::LoadNpc;
    } else {
        m_step = TransSwitchStep::LevelUpCheck;
    }
}

// LoadNpc creates the NPC with its AI switched off, so it stays passive during the buff choices.
// Both ways into the LoadNpc step pass through here; skipping this call would leave the NPC idle.
void TranslationSwitchMapState::EnableNpcAi() {
    GameEntity* npc = m_npc.Get();
    if (ActorAi* ai = npc ? npc->GetCom<ActorAi>() : nullptr) ai->SetEnabled(true);
}

void TranslationSwitchMapState::LoadNpc() {
    std::optional<engine::Vector3> spot = engine::NavMesh::SamplePosition(m_bosspos + kNpcOffset, kNavSampleRadius);
    // No walkable point within the radius means no NPC, and the transition continues as if none
    // was wanted.
    if (!spot) return;
    engine::Quaternion rot = engine::Quaternion::Euler(0, 180, 0);
    // The half turn is applied in the rig's own frame, so the NPC faces opposite to the rig's
    // heading, whatever that is.
    if (const CameraTargets* rig = GameMain::GetIns().cameraTargets.Get()) rot = rig->transform().rotation() * rot;
    GameEntity* npc = GameEntity::CreatEntity(ResLoader::TrapPack, kNpcName, kNpcName, *spot, rot);
    if (!npc) return;
    m_npc = npc;
    if (ActorAi* ai = npc->GetCom<ActorAi>()) ai->SetEnabled(false);
}

void TranslationSwitchMapState::LoadEndPoint() {
    GameModuleMap* map = m_oldmap.get();
    engine::SceneObject* root = map ? map->MapRootTrans.Get() : nullptr;
    const GameEntity* hero = GameMain::GetIns().Player.Get();
    // A hero at (10, 0, 5) gives a search around (12, 0, 7); without a hero the search is around
    // the offset itself.
    const engine::Vector3 searched = (hero ? hero->transform().position() : engine::Vector3{}) + kEndPointOffset;
    // Without a walkable point nearby the searched spot itself is used, so the end point exists.
    const engine::Vector3 point = engine::NavMesh::SamplePosition(searched, kNavSampleRadius).value_or(searched);

    const std::string name = map && map->ModuleGroupConfig ? map->ModuleGroupConfig->endpoint() : std::string();
    std::shared_ptr<const rec::PrefabData> tpl = CombatAssets::GetObject(ResLoader::EffectPack, ResLoader::MapPack, name);
    engine::Transform* parent = root ? &root->transform() : nullptr;
    engine::SceneObject* end = nullptr;
    if (tpl) end = engine::PrefabInstantiator::Instantiate(*tpl, point, engine::Quaternion::identity(), parent);
    if (!end) {
        // The walk to the end point is the only way on: a missing template leaves a bare marker.
        engine::LogWarning("TranslationSwitchMapState: no end-point template \"" + name + "\"; an empty marker stands in");
        end = parent ? engine::SceneObject::CreateChild("endpoint", *parent) : engine::SceneObject::Create("endpoint");
    }
    // point is in world space, while the object may hang under the map root, so it is converted
    // first. For the bare marker this is the only placement.
    end->transform().SetLocalPosition(parent ? parent->InverseTransformPoint(point) : point);
    m_endpoint = end;
    // Called here so that the loot is already on its way while WaitLoot runs.
    ClearLoot();
}

void TranslationSwitchMapState::CheckToEndPoint() {
    GameMain& root = GameMain::GetIns();
    GameEntity* hero = root.Player.Get();
    const ActorPhysics* body = hero ? hero->GetCom<ActorPhysics>() : nullptr;
    const engine::Rigidbody* rig = body ? body->ActorRig() : nullptr;
    engine::SceneObject* end = m_endpoint.Get();
    // The step is kept, so the check repeats in the next update until the hero's body and the end
    // point are both there.
    if (!rig || !end) return;
    UIManager* ui = UIManager::Ins.Get();
    if (ui) {
        ui->SetTargetArr(engine::Ref<engine::SceneObject>(&hero->gameObject()), m_endpoint);
        ui->DeStroyMonsterArr();
    }
    // Height counts in this distance, and it is measured from the physics body rather than the
    // transform. Exactly 1.5 is still too far.
    if (engine::Vector3::Distance(rig->position(), end->transform().position()) >= kReachDistance) return;
    m_step = TransSwitchStep::TransOut;
    BookMap();
    PrefileData* p = PrefileData::IsLoaded() ? PrefileData::GetIns() : nullptr;
    // Without a loaded record the move step counts as not taught, so the hint is hidden in that
    // case too.
    const bool moveTaught = p && p->GetTutorialStepState(TutorialStep::Move) == 1;
    if (ui && !moveTaught)
        if (UITextInfo* hint = ui->textinfor.Get()) hint->HideTextInfor();
    if (ui) ui->DeStroyTargetArr();
}

void TranslationSwitchMapState::BookMap() {
    PrefileData* p = PrefileData::IsLoaded() ? PrefileData::GetIns() : nullptr;
    const GameData* run = Run();
    if (!p || !run) return;
    const int mode = m_gamelevel.LevelMode();
    const google::protobuf::RepeatedField<int32_t>* list = p->GetLevelDatas(mode);
    const int chapter = run->Data().levelgroup();
    if (!list || list->empty() || chapter < 0 || chapter >= list->size()) return;
    // The index counts from 0 and the record counts cleared maps: finishing index 4 books 5. A
    // stored 7 is kept, so replaying earlier maps does not lower the record.
    const int lv = run->Data().levelindex() + 1;
    if (lv >= p->GetLevelData(mode, chapter) && !m_gamelevel.IsTutorial()) p->SetLevelData(mode, chapter, lv);
}

void TranslationSwitchMapState::TransOut() {
    GameMain& root = GameMain::GetIns();
    if (const engine::SceneObject* end = m_endpoint.Get())
        LevelEffects::ShowAt(translationSwitchMapData.effectout(), end->transform().position());
    m_delay = 0;
    if (GameEntity* hero = root.Player.Get()) {
        if (GameData* run = Run()) {
            const LifeAttribute* life = hero->GetCom<LifeAttribute>();
            const EnergyAttribute* energy = hero->GetCom<EnergyAttribute>();
            // The run stores the complement of LifePercent: 0.75 becomes 0.25, and a hero without
            // the component stores 0. Both values must be read before the hero is removed below.
            run->Data().set_lifepercent(1 - (life ? life->LifePercent : 1));
            run->Data().set_energypercent(energy ? energy->EnergyPercent : 0);
        }
        root.RemoveEntity(root.Player);
    }
    m_step = TransSwitchStep::WaitTrans;
}

void TranslationSwitchMapState::TransIn() {
    GameMain& root = GameMain::GetIns();
    // When no next map is loaded, no hero or effect is placed, yet the step still goes to End so
    // that the run is saved and the level takes over.
    if (m_gamelevel.LoadNextMap()) {
        GameModuleMap* map = m_gamelevel.NextMap();
        const engine::Vector3 start = map ? map->GetActorLoadPos() : engine::Vector3{};
        // Only the effect and the camera rig use this raised point, (0.5, 1, 0.5) from the start;
        // the hero is loaded at the start itself.
        const engine::Vector3 enter = start + kEnterOffset;
        LevelEffects::ShowAt(translationSwitchMapData.effectin(), enter);
        if (CameraTargets* rig = root.cameraTargets.Get()) rig->SetTargetPos(enter);
        root.LoadActor(start);
        const UIRes hud = LevelScreens::TopmostOfType(UIType::UIGamePlay);
        // The lookup can return the default screen's entry or an empty one, so the type is checked
        // before the hook gets it. It runs after LoadActor, when the new hero has been requested.
        if (hud.uitype == UIType::UIGamePlay && LevelFlowHooks::Get().updateGamePlayHud)
            LevelFlowHooks::Get().updateGamePlayHud(hud);
    }
    m_delay = 0;
    m_step = TransSwitchStep::End;
}

}  // namespace game
