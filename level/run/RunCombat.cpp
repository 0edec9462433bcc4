/*
 * Connects combat code to the current run, the game mode tables, the loot objects and the UI. The
 * death counters go to the run's snapshot while a run exists and to CombatRun otherwise. For a
 * dead monster, LoadLoot and LoadConsume roll items from the mode's pools and pass them through
 * Drop to DropItem, which builds one scene object with a loot trigger per item. Run, mode and UI
 * are looked up anew on each call, and a missing one leads to a fallback, an empty result or no
 * action.
 */
#include "level/run/RunCombat.h"

#include <cmath>

#include "ComData.pb.h"
#include "GameData.pb.h"
#include "GameLevelData.pb.h"
#include "GameModeConfig.pb.h"
#include "Item.pb.h"
#include "ItemData.pb.h"
#include "LootTriggerData.pb.h"
#include "PrefabData.pb.h"
#include "combat/tables/AttType.h"
#include "combat/actors/TotalAttData.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/ResLoader.h"
#include "data/run/GameData.h"
#include "data/record/GameModeConfig.h"
#include "data/record/Item.h"
#include "data/record/ItemData.h"
#include "data/record/LootPoor.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "level/loot/LootTrigger.h"
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIManager.h"

namespace game {
namespace {

// Loot of a dead monster flies at this speed once picked and is picked within this range.
constexpr float kLootSpeed = 15;
constexpr float kLootRange = 4;
constexpr float kPotionRound = 1.5f;

// Read at the moment of the call, so a changed attribute counts from the next drop on.
float Account(AttType type) { return TotalAttData::GetIns().GetAttribute(type); }

}  // namespace

// Null while no run is chosen. GameMain keeps ownership, so fetch the pointer again for each use
// instead of storing it.
GameData* RunCombat::Run() { return GameMain::GetIns().ChooseGameData.get(); }

// Null without a run, and callers also treat a null record from the table as "no mode", so each
// one checks the result before use.
const rec::GameModeData* RunCombat::Mode() {
    const GameData* run = Run();
    return run ? GameModeConfig::GetIns().GetModeData(run->Data().levemode()) : nullptr;
}

// --- Death counters: in the run snapshot while there is a run ---

int RunCombat::PassiveReviveCount() const { return Run() ? Run()->Data().passiverevivecount() : CombatRun::PassiveReviveCount(); }
// Getter and setter choose the store by the same test, so they agree as long as the run does not
// change in between. A value set without a run goes to CombatRun and is not carried into a later
// run's snapshot here.
void RunCombat::SetPassiveReviveCount(int v) {
    if (GameData* run = Run()) run->Data().set_passiverevivecount(v);
    else CombatRun::SetPassiveReviveCount(v);
}
int RunCombat::ReviveCount() const { return Run() ? Run()->Data().revivecount() : CombatRun::ReviveCount(); }
void RunCombat::SetReviveCount(int v) {
    if (GameData* run = Run()) run->Data().set_revivecount(v);
    else CombatRun::SetReviveCount(v);
}
float RunCombat::LifeLost() const { return Run() ? Run()->Data().lifepercent() : CombatRun::LifeLost(); }
void RunCombat::SetLifeLost(float share) {
    if (GameData* run = Run()) run->Data().set_lifepercent(share);
    else CombatRun::SetLifeLost(share);
}
int RunCombat::KillAnyMonsterNum() const { return Run() ? Run()->Data().killanymonsternum() : CombatRun::KillAnyMonsterNum(); }
void RunCombat::AddKillAnyMonster() {
    if (GameData* run = Run()) run->Data().set_killanymonsternum(run->Data().killanymonsternum() + 1);
    else CombatRun::AddKillAnyMonster();
}

bool RunCombat::ActorSkillIsUnLock() const {
    // IsLoaded is asked before GetIns, so without a loaded profile the answer comes from
    // CombatRun.
    PrefileData* prefile = PrefileData::IsLoaded() ? PrefileData::GetIns() : nullptr;
    return prefile ? prefile->ActorSkillIsUnLock() : CombatRun::ActorSkillIsUnLock();
}

// --- Loot ---

void RunCombat::LoadLoot(MonsterPower power, EntityGroupType killer, engine::Vector3 pos, float round) {
    // Picks the pool by the monster's power, rolls it, scales the gold and drops the result. A
    // mode without a pool for this power drops nothing.
    const rec::GameModeData* mode = Mode();
    if (!mode) return;
    const rec::LootPoor* pool = nullptr;
    // The first entry with a matching key wins; later duplicates are ignored.
    for (const rec::MonsterLootEntry& e : mode->monsterloots())
        if (e.key() == static_cast<int>(power)) {
            pool = &e.value();
            break;
        }
    if (!pool) return;
    // The attribute is a bonus on top of 1: a luck rate of 0.2 passes 1.2 to the roll, and 0
    // leaves it at 1.
    std::vector<std::shared_ptr<rec::Item>> items = LootPoor::RewardItemCounts(*pool, 1 + Account(AttType::LootLuckRate));
    const GameData* run = Run();
    // Without level data the multiplier is 1, so gold then depends on the attribute alone.
    const float goldMul = run && run->GameLevelData ? static_cast<float>(run->GameLevelData->goldmul()) : 1;
    const float goldRate = Account(AttType::GameGoldRate);
    // Only gold items are rescaled, and fractions are cut off. A count of 10 with rate 0.25 and
    // multiplier 2 becomes 1.25 * 2 * 10 = 25; a count of 7 with rate 0.1 and multiplier 1 gives
    // 7.7, stored as 7.
    for (auto& item : items)
        if (item && item->has_golditem())
            item->mutable_golditem()->set_count(
                static_cast<int>(std::floor((1 + goldRate) * goldMul * static_cast<float>(item->golditem().count()))));
    Drop(items, killer, pos, round, "无法掉落道具");
}

// The mode has a single potion pool, so the monster's power plays no part, and the rolled counts
// are dropped without the gold scaling of LoadLoot.
void RunCombat::LoadConsume(MonsterPower, EntityGroupType killer, engine::Vector3 pos) {
    const rec::GameModeData* mode = Mode();
    if (!mode || !mode->has_monsterpotions()) return;
    Drop(LootPoor::RewardItemCounts(mode->monsterpotions(), 1 + Account(AttType::DropHpAddRate)), killer, pos, kPotionRound,
         "无法掉落药水");
}

void RunCombat::Drop(const std::vector<std::shared_ptr<rec::Item>>& items, EntityGroupType picker, engine::Vector3 pos,
                     float round, const char* missingLine) {
    // Null entries are skipped, and an item that cannot be dropped does not stop the ones after
    // it.
    for (const auto& item : items)
        if (item) DropItem(*item, picker, pos, round, missingLine);
}

bool RunCombat::DropItem(const rec::Item& item, EntityGroupType picker, engine::Vector3 pos, float round,
                         const char* missingLine) {
    const rec::ItemData* data = Item::ItemData(item);
    // Both a missing item record and a record without a model end up as null here, so one check
    // covers them before anything is created.
    std::shared_ptr<const rec::PrefabData> model = data && ItemData::HasModle(*data) ? ItemData::Modle(*data) : nullptr;
    if (!model) {
        engine::LogError(std::string(missingLine) + std::to_string(item.itemplantformid()));
        return false;
    }
    engine::SceneObject* obj = engine::PrefabInstantiator::Instantiate(*model, pos, engine::Quaternion::identity());
    if (!obj) return false;
    // A weapon's own model is hung under the drop object at the same position and rotation, so it
    // moves along with it. If the pack has no such object, the drop goes on without it.
    if (ItemData::Type(*data) == ItemType::Weapon)
        if (auto gun = ResLoader::GetObject(ResLoader::WeaponPack, data->resname(), data->resname()))
            engine::PrefabInstantiator::Instantiate(*gun, obj->transform().position(), obj->transform().rotation(),
                                                   &obj->transform());
    // The item is copied into this local message, whose address is good only until the function
    // returns. It must be filled completely before CreatGameCom receives it.
    rec::ComData cd;
    rec::LootTriggerData* loot = cd.mutable_loottriggerdata();
    loot->set_movespeed(kLootSpeed);
    loot->set_lootgrouptype(static_cast<int>(picker));
    loot->set_lootdes(kLootRange);
    *loot->mutable_item() = item;
    loot->set_round(round);
    GameEntity* entity = GameEntity::CreatEntityByDataObj(nullptr, *obj);
    if (IGameCom* com = GameEntity::CreatGameCom(*entity, GameComType::LootTrigger, &cd)) com->GameComStart();
    return true;
}

std::optional<float> RunCombat::MonsterDeadEnergy(MonsterPower power) const {
    const rec::GameModeData* mode = Mode();
    if (!mode) return std::nullopt;
    for (const rec::MonsterEnergyEntry& e : mode->monsterdeadenergys())
        if (e.key() == static_cast<int>(power)) return e.value();
    // No entry for this power gives an empty result, which callers can tell apart from a
    // configured energy of 0.
    return std::nullopt;
}

std::string RunCombat::Text(int id) const { return TextData::GetIns().GetText(id); }

void RunCombat::DamageScreen() {
    if (UIManager* ui = UIManager::Ins.Get()) ui->DamageScreen();
}

std::optional<int> RunCombat::TopUIType() const {
    const UIManager* ui = UIManager::Ins.Get();
    if (!ui) return std::nullopt;
    const UIRes top = ui->GetTopUIRes();
    // With no object on top there is no type to report, so the result is empty instead of a
    // default number.
    if (!top.uiobj) return std::nullopt;
    return static_cast<int>(top.uitype);
}

engine::Transform* RunCombat::HudTransform() const {
    const UIManager* ui = UIManager::Ins.Get();
    engine::SceneObject* hud = ui ? ui->hudtrans.Get() : nullptr;
    return hud ? &hud->transform() : nullptr;
}

// Goes from world to camera pixels and from there to the local space of parent, which needs a
// RectTransform. Empty when the camera or that component is missing, or when either step has no
// usable point.
std::optional<engine::Vector2> RunCombat::WorldToHudPoint(engine::Vector3 world, const engine::Transform& parent) const {
    const UIManager* ui = UIManager::Ins.Get();
    const engine::Camera* cam = ui ? ui->gamecam.Get() : nullptr;
    const auto* rect = parent.gameObject().GetComponent<engine::RectTransform>();
    if (!cam || !rect) return std::nullopt;
    const engine::Vector3 screen = cam->WorldToScreenPoint(world);
    // Points at or behind the camera plane would still project to some pixel, so they are rejected
    // by depth.
    if (screen.z <= 0) return std::nullopt;
    // Camera pixels count up from the bottom; the canvas reads pointer pixels from the top.
    engine::Vector2 local;
    // With a pixel height of 1080, a camera y of 200 becomes 1080 - 200 = 880.
    if (!rect->ScreenPointToLocalPoint({screen.x, static_cast<float>(engine::Camera::pixelHeight()) - screen.y}, local))
        return std::nullopt;
    return local;
}

}  // namespace game
