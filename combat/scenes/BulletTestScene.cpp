/*
 * Builds a small shooting range and plays it without a person at the controls. BuildScene
 * registers components, installs the damage resolver, then creates floor, hero, driver and
 * monsters in that order. The driver works as an input source: its InputUpdate holds the trigger,
 * changes guns and aims, while its Update only watches and logs. Hero and monsters are held by
 * reference, so either may vanish during play.
 */
#include "combat/scenes/BulletTestScene.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "PrefabData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/base/CombatAssets.h"
#include "combat/scenes/CombatComponents.h"
#include "combat/damage/DamagePairResolver.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/actors/MonsterFactory.h"
#include "combat/bodies/SceneActorBody.h"
#include "combat/bullets/BulletPhysics.h"
#include "combat/trails/TrailType.h"
#include "combat/actors/ActorWeapon.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/IInput.h"
#include "core/ResLoader.h"
#include "engine/app/SceneManager.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"

namespace game {
namespace {

constexpr float kMonsterAttack = 5;
constexpr float kMonsterHp = 240;
constexpr float kHeroHeight = 0.8f;  // the hero and monster boxes stand on the floor
constexpr float kGunSeconds = 4;     // each gun fires this long before the next takes over
const std::array<const char*, 3> kGuns = {"gun1", "gun2", "gun3"};
const std::array<engine::Vector3, 3> kMonsterSpots = {
    engine::Vector3{-3, kHeroHeight, 7}, engine::Vector3{0, kHeroHeight, 8}, engine::Vector3{3, kHeroHeight, 7}};
// Sizes m_seen and bounds the trail type before it is used as an index there.
constexpr int kTrailKinds = 7;

// Holds the hero's Shoot command as a player would, turns the hero to the nearest monster (the
// stand-in of the aim), switches guns on a timer and reports kills and the trajectories it sees.
class BulletTestDriver : public engine::Component, public IInput {
public:
    engine::Ref<GameEntity> hero;
    std::vector<engine::Ref<GameEntity>> monsters;

    // The input system is given a raw pointer to this driver, so OnDisable must take it out again.
    void OnEnable() override { GameMain::GetIns().GetGameInputSystem().AddInput(this); }
    void OnDisable() override {
        // The check keeps GetIns from being called when the driver is disabled after GameMain has
        // gone.
        if (GameMain::Exists()) GameMain::GetIns().GetGameInputSystem().RemoveInput(this);
    }

    void InputUpdate() override {
        GameMain& root = GameMain::GetIns();
        GameInputSystem& input = root.GetGameInputSystem();
        // Written on each call, before the hero is looked up, so the command stays held even with
        // no hero.
        input.SetValue(EntityGroupType::Player, "Shoot", 1);
        input.SetValue(EntityGroupType::Player, "Shooty", 1);
        GameEntity* h = hero.Get();
        if (!h) return;
        // At 9 s, 9 / 4 = 2.25 is cut to 2 and picks gun3; at 12 s the index 3 wraps to 0 and gun1
        // comes back.
        const int gun = static_cast<int>(root.GameTime / kGunSeconds) % static_cast<int>(kGuns.size());
        if (gun != m_gun) Equip(*h, gun);
        if (GameEntity* m = Nearest(*h)) {
            engine::Vector3 d = m->transform().position() - h->transform().position();
            // Dropping the height difference keeps the hero upright: it turns about the vertical
            // axis only.
            d.y = 0;
            // With the target straight above or below, nothing is left to look along, and the old
            // rotation stays.
            if (d.sqrMagnitude() > 0) h->transform().SetRotation(engine::Quaternion::LookRotation(d));
        }
    }
    void InputLateUpdate() override {}

    void Update() override {
        ReportKills();
        ReportTrails();
    }

private:
    void Equip(GameEntity& h, int gun) {
        // Recorded before the swap can fail, so a failed one is not tried again on each step, but
        // only when this gun's turn comes round.
        m_gun = gun;
        ActorWeapon* weapon = h.GetCom<ActorWeapon>();
        if (!weapon || !weapon->AddWeapon(kGuns[static_cast<size_t>(gun)])) return;
        if (ActorAttribute* att = h.GetCom<ActorAttribute>()) att->ResetHeroAttribute();
        weapon->ResetWeapon();
        engine::Log(std::string("bullettest: the hero takes ") + kGuns[static_cast<size_t>(gun)]);
    }

    // Compares squared distances, which give the same order without a square root. From the hero's
    // start the outer spots are at 9 + 49 = 58 and the middle one at 64. The strict comparison
    // keeps the first of two equals, so the first monster is the opening target. Returns null when
    // no living one is left.
    GameEntity* Nearest(const GameEntity& h) const {
        GameEntity* best = nullptr;
        float bestDistance = 0;
        for (const auto& ref : monsters) {
            GameEntity* m = ref.Get();
            const LifeAttribute* life = m ? m->GetCom<LifeAttribute>() : nullptr;
            if (!life || life->IsDead) continue;
            const float d = (m->transform().position() - h.transform().position()).sqrMagnitude();
            if (!best || d < bestDistance) {
                best = m;
                bestDistance = d;
            }
        }
        return best;
    }

    void ReportKills() {
        // Sized here because BuildScene fills the list after the driver is added. A change of size
        // clears the flags, so the list must stay fixed once play begins.
        if (m_reported.size() != monsters.size()) m_reported.assign(monsters.size(), false);
        for (size_t i = 0; i < monsters.size(); ++i) {
            if (m_reported[i]) continue;
            GameEntity* m = monsters[i].Get();
            const LifeAttribute* life = m ? m->GetCom<LifeAttribute>() : nullptr;
            // A monster whose object is already gone counts as killed, just like one marked dead.
            if (life && !life->IsDead) continue;
            m_reported[i] = true;
            ++m_kills;
            // Cuts to tenths without rounding: 12.37 s becomes 123 and prints as 12.3.
            const int tenths = static_cast<int>(GameMain::GetIns().GameTime * 10);
            engine::Log("bullettest: monster " + std::to_string(i + 1) + " killed (" + std::to_string(m_kills) + " of " +
                        std::to_string(monsters.size()) + ") at " + std::to_string(tenths / 10) + "." +
                        std::to_string(tenths % 10) + " s");
            if (m_kills == static_cast<int>(monsters.size())) engine::Log("bullettest: every monster is down");
        }
    }

    // Walks the live bullet physics components and logs each trail type the first time it is met;
    // m_seen holds back the repeats.
    void ReportTrails() {
        SystemTemplate* list = GameMain::GetIns().GetSystem(GameComType::BulletPhysics);
        if (!list) return;
        for (engine::ObjectId id : list->GetComList()) {
            // The list holds ids, so each is resolved and cast, and one that yields no
            // BulletPhysics is skipped.
            auto* physics = dynamic_cast<BulletPhysics*>(SystemTemplate::Resolve(id));
            if (!physics || !physics->Bullet()) continue;
            const int kind = physics->Bullet()->traildata().trailtype();
            if (kind < 0 || kind >= kTrailKinds || m_seen[static_cast<size_t>(kind)]) continue;
            m_seen[static_cast<size_t>(kind)] = true;
            engine::Log("bullettest: a " + std::string(TrailTypeName(static_cast<TrailType>(kind))) + " bullet flies (bullet " +
                        std::to_string(physics->Bullet()->id()) + ")");
        }
    }

    // No gun has index -1, so the first InputUpdate with a hero equips one.
    int m_gun = -1;
    int m_kills = 0;
    std::vector<bool> m_reported;
    std::array<bool, kTrailKinds> m_seen{};
};

GameEntity* CreateHero() {
    GameEntity* hero = GameEntity::CreatEntity(ResLoader::ActorPack, "bullettest_hero", "bullettest_hero",
                                               {0, kHeroHeight, 0}, engine::Quaternion::identity());
    if (!hero) return nullptr;
    // Half of the height 1.6 is kHeroHeight, so a box centred on the hero reaches down to y 0;
    // change the two together.
    SceneActorBody::Give(*hero, {0.8f, 1.6f, 0.8f});
    if (ActorAttribute* att = hero->GetCom<ActorAttribute>()) {
        att->ResetHeroAttribute();
        // The starting life is read from the Hp attribute, so this has to follow
        // ResetHeroAttribute.
        if (LifeAttribute* life = hero->GetCom<LifeAttribute>()) life->SetBeginLifePercent(att->GetAttribute(AttType::Hp), 1);
    }
    return hero;
}

void BuildScene() {
    RegisterCombatComponents();
    GameMain& root = GameMain::GetIns();
    DamagePairResolver::Install();
    // The floor is optional and the scene goes on without it, whereas a missing hero ends the
    // build.
    if (auto floor = CombatAssets::GetObject(ResLoader::ActorPack, ResLoader::FloorGroup, "bullettest_floor"))
        engine::PrefabInstantiator::Instantiate(*floor, {0, -0.1f, 0}, engine::Quaternion::identity());
    GameEntity* hero = CreateHero();
    if (!hero) {
        engine::LogError("bullettest: the hero could not be built");
        return;
    }
    // Code that asks GameMain for the player, such as PlayerImmunityDamage, finds the hero through
    // this.
    root.Player = hero;
    engine::SceneObject* obj = engine::SceneObject::Create("bullettest");
    auto* driver = obj->AddComponent<BulletTestDriver>();
    driver->hero = hero;
    for (const engine::Vector3& spot : kMonsterSpots) {
        // The monsters stand at z 7 and 8 and the hero at z 0, so looking along -z faces them
        // towards the hero's side.
        GameEntity* m = MonsterFactory::CreatMonster(ResLoader::ActorPack, "bullettest_monster", MonsterPower::Monster1,
                                                     EntityGroupType::Monster, static_cast<int>(EntityGroupType::Player),
                                                     kMonsterAttack, kMonsterHp, spot, engine::Quaternion::LookRotation({0, 0, -1}));
        if (!m) {
            engine::LogError("bullettest: a monster could not be built");
            // One failed monster does not stop the others; the kill count runs against those that
            // were built.
            continue;
        }
        SceneActorBody::Give(*m, {1, 1.6f, 1});
        driver->monsters.emplace_back(m);
    }
    engine::Log("bullettest: the hero and " + std::to_string(driver->monsters.size()) + " monsters are built");
}

}  // namespace

// Only stores BuildScene under the scene's name; nothing is built at this point.
void RegisterBulletTestScene() { engine::SceneManager::Get().Register("bullettest", BuildScene); }

}  // namespace game
