/*
 * Connects the spawner to the running game: monster factory, navigation mesh, player, game camera,
 * HUD and effect pack. The hero, camera and HUD helpers find their target through the global
 * managers at the moment of the call, so nothing here caches an object that may be replaced.
 * Default gathers the helpers into one MonsterLoaderServices.
 */
#include "level/waves/MonsterLoaderServices.h"

#include "combat/actors/MonsterFactory.h"
#include "core/EntityGroupType.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/ResLoader.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/object/World.h"
#include "level/waves/ILastMonster.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIType.h"

namespace game {
namespace {

// Spawn effects stay this long before they are destroyed.
constexpr float kEffectSeconds = 2.0f;
// Monsters attack the player's faction.
constexpr int kHostileMask = static_cast<int>(EntityGroupType::Player);

GameEntity* CreateMonster(const std::string& name, MonsterPower rank, float attack, float hp, engine::Vector3 pos) {
    return MonsterFactory::CreatMonster(name, rank, EntityGroupType::Monster, kHostileMask, attack, hp, pos,
                                        engine::Quaternion::identity());
}

// A player that is gone or not yet set gives an empty handle, which callers must test.
engine::Ref<engine::SceneObject> Hero() {
    GameEntity* hero = GameMain::GetIns().Player.Get();
    return hero ? engine::Ref<engine::SceneObject>(hero->gameObject()) : engine::Ref<engine::SceneObject>();
}

// No value means no camera to judge by, which SetNerlyMonster treats differently from a point off
// screen.
std::optional<engine::Vector3> WorldToViewport(engine::Vector3 world) {
    UIManager* ui = UIManager::Ins.Get();
    engine::Camera* cam = ui ? ui->gamecam.Get() : nullptr;
    if (!cam) return std::nullopt;
    return cam->WorldToViewportPoint(world);
}

ILastMonster* LastMonsterCounter() {
    UIManager* ui = UIManager::Ins.Get();
    if (!ui) return nullptr;
    UIRes hud = ui->GetUIResByTypeLast(UIType::UIGamePlay);
    // The record comes back by value, so a miss cannot show as null; its type has to be compared
    // before uiobj is used.
    if (hud.uitype != UIType::UIGamePlay) return nullptr;
    engine::SceneObject* screen = hud.uiobj.Get();
    return screen ? screen->GetComponentInChildren<ILastMonster>(true) : nullptr;
}

void SetMonsterArrow(engine::Ref<engine::SceneObject> hero, engine::Ref<engine::SceneObject> monster) {
    if (UIManager* ui = UIManager::Ins.Get()) ui->SetMonsterArr(hero, monster);
}

void DestroyMonsterArrow() {
    if (UIManager* ui = UIManager::Ins.Get()) ui->DeStroyMonsterArr();
}

void ShowEffect(const std::string& name, engine::Vector3 pos) {
    // An empty name asks for no effect and skips the pack lookup.
    if (name.empty()) return;
    std::shared_ptr<const rec::PrefabData> tpl = ResLoader::GetObject(ResLoader::EffectPack, name, name);
    if (!tpl) return;
    // Destruction is scheduled at once, so no caller has to keep or clean up the effect.
    if (engine::SceneObject* eff = engine::PrefabInstantiator::Instantiate(*tpl, pos, engine::Quaternion::identity()))
        engine::Destroy(eff, kEffectSeconds);
}

}  // namespace

MonsterLoaderServices MonsterLoaderServices::Default() {
    MonsterLoaderServices s;
    s.createMonster = CreateMonster;
    s.samplePosition = [](engine::Vector3 point, float radius) { return engine::NavMesh::SamplePosition(point, radius); };
    s.hero = Hero;
    s.worldToViewport = WorldToViewport;
    s.lastMonsterCounter = LastMonsterCounter;
    s.setMonsterArrow = SetMonsterArrow;
    s.destroyMonsterArrow = DestroyMonsterArrow;
    s.showEffect = ShowEffect;
    return s;
}

}  // namespace game
