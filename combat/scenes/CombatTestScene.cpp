/*
 * Builds a small fight and watches it to the end. BuildScene registers the combat classes,
 * installs the damage resolver, creates hero and monster, gives both a body and adds the driver.
 * On each input pass the driver writes the hero's attack command, and on each Update it follows
 * the monster through three states: alive with a LifeAttribute, dying with a DeadMachine, then
 * gone. Only the driver's reference to the monster links the two halves.
 */
#include "combat/scenes/CombatTestScene.h"

#include <cmath>
#include <string>

#include "combat/actors/ActorAttribute.h"
#include "combat/actors/ActorCommand.h"
#include "combat/scenes/CombatComponents.h"
#include "combat/damage/DamagePairResolver.h"
#include "combat/actors/DeadMachine.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/actors/MonsterFactory.h"
#include "combat/bodies/SceneActorBody.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/IInput.h"
#include "core/ResLoader.h"
#include "engine/app/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"

namespace game {
namespace {

// The skill that CreateHero binds to the Skill_1 command.
constexpr int kMeleeSkill = 1;
constexpr float kMonsterAttack = 5;
constexpr float kMonsterHp = 100;

// Holds the hero's Skill_1 command, as a player would, and reports what happens to the monster.
class CombatTestDriver : public engine::Component, public IInput {
public:
    // Reads null once the monster has been removed, which Update takes as the end of the fight.
    engine::Ref<GameEntity> monster;

    void OnEnable() override { GameMain::GetIns().GetGameInputSystem().AddInput(this); }
    void OnDisable() override {
        // At shutdown the root may already be gone, so Exists is asked before GetIns is touched.
        if (GameMain::Exists()) GameMain::GetIns().GetGameInputSystem().RemoveInput(this);
    }
    void InputUpdate() override {
        GameInputSystem& input = GameMain::GetIns().GetGameInputSystem();
        // Written on every input pass, not once, so the command counts as held down.
        input.SetValue(EntityGroupType::Player, "Skill_1", 1);
        input.SetValue(EntityGroupType::Player, "Skill_1y", 1);
    }
    void InputLateUpdate() override {}

    void Update() override {
        if (m_done) return;
        GameEntity* m = monster.Get();
        // Tested before anything is read from the monster; m_done then keeps the closing line from
        // repeating on later updates.
        if (!m) {
            engine::Log("combattest: the monster died; its death machine ran and removed it");
            m_done = true;
            return;
        }
        if (LifeAttribute* life = m->GetCom<LifeAttribute>()) {
            // Whole percents hide tiny changes: 0.874 gives 87, and a drop from 1 to 0.996 still
            // gives 100 and logs nothing.
            int percent = static_cast<int>(std::lround(life->LifePercent * 100));
            if (percent != m_lastPercent) {
                // The first reading only sets the starting point, so the full life at the start is
                // not logged as a hit.
                if (m_lastPercent >= 0) engine::Log("combattest: the monster was hit, life " + std::to_string(percent) + "%");
                m_lastPercent = percent;
            }
        } else if (!m_dying && m->GetCom<DeadMachine>()) {
            // Reached only when the monster has no LifeAttribute but does have a DeadMachine;
            // m_dying limits the message to one.
            engine::Log("combattest: the monster is dead; its death skill plays");
            m_dying = true;
        }
    }

private:
    // -1 lies outside the percent range and means no reading has been taken yet.
    int m_lastPercent = -1;
    bool m_dying = false;
    bool m_done = false;
};

GameEntity* CreateHero(engine::Vector3 pos) {
    GameEntity* hero = GameEntity::CreatEntity(ResLoader::ActorPack, "combattest_hero", "combattest_hero", pos,
                                               engine::Quaternion::identity());
    if (!hero) return nullptr;
    if (ActorAttribute* att = hero->GetCom<ActorAttribute>()) {
        att->ResetHeroAttribute();
        if (LifeAttribute* life = hero->GetCom<LifeAttribute>()) {
            // Hp must be read after ResetHeroAttribute, which sets up the values it comes from. A
            // start of 1 is full life on the scale Update multiplies by 100.
            life->SetBeginLifePercent(att->GetAttribute(AttType::Hp), 1);
            life->SetImmunityFrame(30);
        }
    }
    // Without this binding the held Skill_1 input would have no skill to start.
    if (ActorCommand* cmd = hero->GetCom<ActorCommand>()) cmd->ChangeCommandSkill({{CommandType::Skill_1, kMeleeSkill}}, 0);
    return hero;
}

void BuildScene() {
    // Comes first because the actors below are created from templates whose components are then
    // looked up by class.
    RegisterCombatComponents();
    GameMain& root = GameMain::GetIns();
    DamagePairResolver::Install();
    GameEntity* hero = CreateHero({0, 0, 0});
    GameEntity* monster = MonsterFactory::CreatMonster(ResLoader::ActorPack, "combattest_monster", MonsterPower::Monster1,
                                                       EntityGroupType::Monster, static_cast<int>(EntityGroupType::Player),
                                                       kMonsterAttack, kMonsterHp, {0, 0, 1.5f}, engine::Quaternion::identity());
    // Give takes references, so both pointers are checked before they are dereferenced.
    if (!hero || !monster) {
        engine::LogError("combattest: the test actors could not be built");
        return;
    }
    SceneActorBody::Give(*hero);
    SceneActorBody::Give(*monster);
    root.Player = hero;
    engine::SceneObject* obj = engine::SceneObject::Create("combattest");
    // The reference is set before the first Update; left null, the driver would report a death at
    // once and stop.
    obj->AddComponent<CombatTestDriver>()->monster = monster;
    engine::Log("combattest: hero and monster built; the hero holds its melee command");
}

}  // namespace

void RegisterCombatTestScene() { engine::SceneManager::Get().Register("combattest", BuildScene); }

}  // namespace game
