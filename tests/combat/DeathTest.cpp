/*
 * Follows actors from the killing blow through the death skill to what comes after: revival or a
 * failed run for the hero, loot, potions and energy for a monster. Kill starts a death, and fixed
 * steps then play the two-frame skill, so most checks come a few steps later. LootRun records what
 * a death hands out. The last tests cover auto-aim, which picks living targets by distance, drives
 * the shoot command through AutoJoy and colours the aim ring.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/actors/ActorAttribute.h"
#include "combat/bodies/AutoJoy.h"
#include "combat/actors/DeadMachine.h"
#include "combat/actors/EnergyAttribute.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/LifeAttribute.h"
#include "engine/assets/AssetBundles.h"
#include "engine/log/Log.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPrefabParts.h"
#include "tests/combat/CombatFixture.h"

namespace game::test {
namespace {

// Skill 0 is a two-frame death skill that ends after its last frame.
const std::string kDeathSkill =
    "actorSkillData { skillDatas { actionDatas { framecount: 2 switchdatas { switchtrigger { triggerType: 1 } actionindex: 1 } } } }";

// Takes the place of the installed CombatRun and records the calls a death makes on it, so a test
// can check both how often something dropped and with which values.
class LootRun : public CombatRun {
public:
    void LoadLoot(MonsterPower power, EntityGroupType killer, engine::Vector3 pos, float round) override {
        loot.push_back({power, killer, pos, round});
    }
    void LoadConsume(MonsterPower, EntityGroupType, engine::Vector3) override { ++potions; }
    // The 30 is on a scale of 100: the hero's EnergyPercent rises by 0.3 in the monster death
    // test.
    std::optional<float> MonsterDeadEnergy(MonsterPower) const override { return 30.0f; }
    struct Drop {
        MonsterPower power;
        EntityGroupType killer;
        engine::Vector3 pos;
        float round;
    };
    std::vector<Drop> loot;
    int potions = 0;
};

class DeathTest : public CombatFixture {
protected:
    // Builds an actor with the attribute, skill, life, group and energy components the deaths here
    // work with. deadSkill is an index into the actor's skills. Only index 0 exists, so another
    // value gives an actor whose death skill cannot be played.
    GameEntity* MakeActor(const std::string& name, EntityGroupType group, int mask, const std::string& atts, engine::Vector3 pos = {},
                          int deadSkill = 0) {
        return MakeEntity(name,
                          {{GameComType::ActorAttribute, "actorAttributeData { defaultAtts { key: 301 value: 100 } " + atts + " }"},
                           {GameComType::ActorSkill, kDeathSkill},
                           {GameComType::LifeAttribute, "lifeAttributeData { deadSkillID: " + std::to_string(deadSkill) + " }"},
                           {GameComType::EntityGroup, "entityGroupData { defaultGroupType: " + std::to_string(static_cast<int>(group)) +
                                                          " defaultMask: " + std::to_string(mask) + " }"},
                           {GameComType::EnergyAttribute, "energyAttributeData {}"}},
                          pos);
    }
    GameEntity* MakeHero(engine::Vector3 pos = {}) {
        GameEntity* h = MakeActor("hero", EntityGroupType::Player, 16, "defaultAtts { key: 3011 value: 1 } defaultAtts { key: 1017 value: 2 }", pos);
        // Registers the hero with the root, where the revive test looks up the reborn hero. The
        // reference becomes empty once that hero is destroyed.
        Root().Player = h;
        return h;
    }
    GameEntity* MakeMonster(engine::Vector3 pos = {}, int deadSkill = 0) {
        return MakeActor("monster", EntityGroupType::Monster, 1, "", pos, deadSkill);
    }
    // Starts the death but does not finish it: with a playable death skill the actor stays in the
    // world until later steps have run the skill. Callers need Step before they check what the
    // death left behind.
    static void Kill(GameEntity& e) {
        e.GetCom<LifeAttribute>()->DoAttack(0, {{AttType::Attack, 1000}}, 1, {}, {0, 0, 1}, EntityGroupType::Monster);
    }
};

TEST_F(DeathTest, HeroRevivesByAttributeThenIsOfferedAReviveThenFails) {
    engine::LogCapture log;
    // The revival builds its hero through this hook, so the new one has the same attributes and
    // becomes Root().Player. The lambda holds the fixture's this pointer, which is why TearDown
    // has to clear the hook.
    GameMain::GetHooks().createHero = [this](engine::Vector3 pos) { return engine::Ref<GameEntity>(MakeHero(pos)); };
    GameEntity* first = MakeHero({1, 0, 2});
    // A value other than the start value, so that the check on the second hero can tell
    // carried-over energy from fresh energy.
    first->GetCom<EnergyAttribute>()->SetEnergyPercent(1.5f);
    engine::Ref<GameEntity> firstRef = first;
    Kill(*first);
    // The death machine is added within the attack itself, before any step.
    EXPECT_NE(first->GetCom<DeadMachine>(), nullptr);
    Steps(3);
    EXPECT_FALSE(firstRef);
    GameEntity* second = Root().Player.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(CombatRun::Get().PassiveReviveCount(), 1);
    EXPECT_EQ(second->transform().position(), (engine::Vector3{1, 0, 2}));
    EXPECT_FLOAT_EQ(second->GetCom<EnergyAttribute>()->EnergyPercent, 1.5f);
    EXPECT_FLOAT_EQ(second->GetCom<LifeAttribute>()->LifePercent, 1);

    // The second hero has the same revive attribute, yet its death leads to the offer. The use is
    // counted in the run, not in the hero, so a new hero does not start with a new revival.
    Kill(*second);
    Steps(3);
    EXPECT_EQ(log.Count("screen: revive offer"), 1);
    EXPECT_EQ(CombatRun::Get().ReviveCount(), 1);
    EXPECT_FALSE(Root().Player);

    // Nobody accepts the offer in this test, so the next hero is made by hand. With both the
    // passive revival and the offer used, its death ends the run.
    GameEntity* third = MakeHero();
    Kill(*third);
    Steps(3);
    EXPECT_EQ(log.Count("screen: run failed"), 1);
    EXPECT_EQ(log.Count("screen: revive offer"), 1);
}

TEST_F(DeathTest, MonsterDeathDropsOnceAfterItsDeathSkill) {
    auto run = std::make_shared<LootRun>();
    CombatRun::Install(run);
    GameEntity* hero = MakeHero();
    GameEntity* m = MakeMonster({4, 0, 0});
    m->GetCom<EntityGroup>()->MonsterPower = MonsterPower::Boss;
    engine::Ref<GameEntity> ref = m;
    Kill(*m);
    // One step is not enough for the two-frame skill: the monster is still there and nothing may
    // have dropped yet.
    Step();
    EXPECT_TRUE(ref);
    EXPECT_TRUE(run->loot.empty());
    Steps(5);
    EXPECT_FALSE(ref);
    ASSERT_EQ(run->loot.size(), 1u);
    EXPECT_EQ(run->loot[0].power, MonsterPower::Boss);
    EXPECT_EQ(run->loot[0].round, 3.5f);
    // The drop appears 0.5 above the place where the monster died.
    EXPECT_EQ(run->loot[0].pos, (engine::Vector3{4, 0.5f, 0}));
    EXPECT_EQ(run->potions, 1);
    EXPECT_EQ(run->KillAnyMonsterNum(), 1);
    EXPECT_FLOAT_EQ(hero->GetCom<EnergyAttribute>()->EnergyPercent, 0.3f);
}

TEST_F(DeathTest, DeathSkillOutsideTheSkillsEndsTheDeathAtOnce) {
    auto run = std::make_shared<LootRun>();
    CombatRun::Install(run);
    GameEntity* m = MakeMonster({}, 4);
    engine::Ref<GameEntity> ref = m;
    Kill(*m);
    // Checked without a single step: when the skill index does not exist, the whole death, loot
    // included, runs inside Kill.
    EXPECT_FALSE(ref);
    EXPECT_EQ(run->loot.size(), 1u);
}

TEST_F(DeathTest, SplitMonsterDropsOnceWhereItsLastPieceDies) {
    auto run = std::make_shared<LootRun>();
    CombatRun::Install(run);
    GameEntity* parent = MakeMonster();
    // The inactive parent stands for the group while its pieces fight; their deaths are counted
    // through its child list.
    parent->gameObject().SetActive(false);  // the hidden caster
    EntityGroup* pg = parent->GetCom<EntityGroup>();
    GameEntity* a = MakeMonster({1, 0, 0});
    GameEntity* b = MakeMonster({2, 0, 0});
    pg->AddChildGroup(*a->GetCom<EntityGroup>());
    pg->AddChildGroup(*b->GetCom<EntityGroup>());
    Kill(*a);
    Steps(3);
    // The first piece leaves the list, which drops from 2 to 1, but as long as one remains there
    // is no loot.
    EXPECT_TRUE(run->loot.empty());
    EXPECT_EQ(pg->ChildCount(), 1u);
    Kill(*b);
    Steps(3);
    ASSERT_EQ(run->loot.size(), 1u);
    // The position is that of the last piece, raised by 0.5, and not that of the parent at the
    // origin. The whole family counts as one kill.
    EXPECT_EQ(run->loot[0].pos, (engine::Vector3{2, 0.5f, 0}));
    EXPECT_EQ(run->KillAnyMonsterNum(), 1);
}

// The first argument is the range, the second the distance by which another monster must be nearer
// before the aim leaves its current target. The result is the full offset to the target, not a
// unit vector.
TEST_F(DeathTest, AutoAimKeepsItsTargetWithinTheSwitchDistance) {
    GameEntity* hero = MakeHero();
    EntityGroup* g = hero->GetCom<EntityGroup>();
    GameEntity* far = MakeMonster({0, 0, 5});
    GameEntity* tie = MakeMonster({5, 0, 0});
    EXPECT_EQ(g->GetAnimDirByGroup(10, 0), (engine::Vector3{0, 0, 5}));  // equal distance: the earlier one
    EXPECT_EQ(g->Target().Get(), far);
    tie->transform().SetPosition({3.5f, 0, 0});
    g->GetAnimDirByGroup(10, 2);
    EXPECT_EQ(g->Target().Get(), far);  // 5 - 3.5 is below 2
    tie->transform().SetPosition({2.9f, 0, 0});
    g->GetAnimDirByGroup(10, 2);
    // 5 - 2.9 is 2.1, more than the 2 needed, so now the aim changes.
    EXPECT_EQ(g->Target().Get(), tie);
    far->transform().SetPosition({0, 0, 1});
    g->GetAnimDirByGroup(10, 0);
    EXPECT_EQ(g->Target().Get(), far);  // with no switch distance the nearest wins
    // Out of range, or dead: nothing to aim at.
    EXPECT_EQ(g->GetAnimDirByGroup(0.5f, 0), engine::Vector3{});
    EXPECT_FALSE(g->Target());
    Kill(*far);
    Kill(*tie);
    // No step follows the two kills, so the death skills have not ended and the bodies still
    // exist. Being dead is enough to be passed over.
    EXPECT_EQ(g->GetAnimDirByGroup(10, 0), engine::Vector3{});
}

TEST_F(DeathTest, AutoAimHoldsTowardItsTargetAndReleasesInTheFrameItDies) {
    GameEntity* hero = MakeActor("hero", EntityGroupType::Player, 16, "defaultAtts { key: 2012 value: 10 }");
    GameEntity* m = MakeMonster({0, 0, 4});
    auto* joy = engine::SceneObject::Create("hud")->AddComponent<AutoJoy>();
    CommandSystem& commands = Root().GetCommandSystem();
    auto has = [&](CommandState s) { return commands.HasCommand(EntityGroupType::Player, CommandType::Shoot, s); };
    Root().GetGameInputSystem().CommandUpdate();
    EXPECT_TRUE(has(CommandState::Open));
    EXPECT_FALSE(has(CommandState::Close));
    // The offset on the ground plane turns into a 2D value: world x becomes x and world z becomes
    // y, so a monster 4 ahead gives {0, 4}.
    EXPECT_EQ(commands.GetCommandDirValue(EntityGroupType::Player, CommandType::Shoot), (engine::Vector2{0, 4}));
    // Ends the frame, so that the next CommandUpdate is seen as a new one.
    Root().FrameUpdate();
    Kill(*m);
    Root().GetGameInputSystem().CommandUpdate();
    EXPECT_TRUE(has(CommandState::Open));  // the value is still 1 in the release frame
    // Open and Close are both set in this frame; code that reads the command must expect them
    // together.
    EXPECT_TRUE(has(CommandState::Close));
    Root().FrameUpdate();
    // The value falls back to 0 only after the release frame is over.
    EXPECT_EQ(joy->CommandState(), 0);
    // A re-created hero starts a fresh hold: clearing the values resets the source too.
    MakeMonster({0, 0, 3});
    Root().GetGameInputSystem().CommandUpdate();
    Root().FrameUpdate();
    Root().GetGameInputSystem().ClearInputVallue();
    Root().GetGameInputSystem().CommandUpdate();
    EXPECT_TRUE(has(CommandState::Open));
    (void)hero;
}

TEST_F(DeathTest, AimRingTurnsRedWhileTheAutoAimHoldsATargetAndGreenOtherwise) {
    // The ring template, its mesh and material come from the shipped content.
    engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
    // Must come before the ring is built, since its template contains render components.
    engine::RegisterRenderPrefabParts();
    MakeActor("hero", EntityGroupType::Player, 16, "defaultAtts { key: 2012 value: 10 }");
    // The hud is built before it is shown, as the run's hud is: the ring comes with the source's wake.
    engine::SceneObject* hud = engine::SceneObject::Create("hud");
    hud->SetActive(false);
    hud->AddComponent<AutoJoy>()->amingRound = "aimring";
    hud->SetActive(true);
    engine::SceneObject* ring = engine::World::Get().CurrentScene().Find("aimring");
    ASSERT_NE(ring, nullptr);
    engine::MeshRenderer* renderer = ring->GetComponentInChildren<engine::MeshRenderer>(true);
    ASSERT_NE(renderer, nullptr);
    // A reference, not a copy, so the colours read below follow the changes made to the material
    // from frame to frame.
    const engine::Material& mat = *renderer->material();
    const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    // Frame after frame the ring shows what the aim holds, however long it has held it.
    auto frames = [&](int n, engine::Color want) {
        for (int i = 0; i < n; ++i) {
            Root().GetGameInputSystem().CommandUpdate();
            EXPECT_TRUE(ring->activeSelf());
            EXPECT_EQ(ring->transform().localScale(), (engine::Vector3{10, 10, 10}));
            EXPECT_EQ(mat.GetColor("_TintColor"), want);
            EXPECT_EQ(mat.color().r, want.r);
            Root().FrameUpdate();
        }
    };
    frames(2, green);
    GameEntity* m = MakeMonster({0, 0, 4});
    frames(3, red);
    Kill(*m);
    frames(3, green);
    // This monster is on the opposite side of the hero from the first: the aim has no preferred
    // direction.
    MakeMonster({0, 0, -3});
    frames(2, red);
    // The base TearDown leaves the asset bundles alone, so the path set above is dropped here.
    engine::AssetBundles::Reset();
}

}  // namespace
}  // namespace game::test
