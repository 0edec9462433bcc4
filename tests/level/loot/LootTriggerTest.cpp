// The pick-up of dropped items, driven headless frame by frame: jump-out, the picker search,
// the rise and flight, and what the arrival grants; plus the lifetime of the loot's tweens.
#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include <any>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ComData.pb.h"
#include "PrefabData.pb.h"
#include "combat/base/ActorAnchor.h"
#include "combat/scenes/CombatComponents.h"
#include "combat/base/CombatRun.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/HeroAttributeSource.h"
#include "combat/actors/LifeAttribute.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "data/record/DataRandom.h"
#include "data/run/GameData.h"
#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/tween/TweenManager.h"
#include "level/loot/LevelLootComponents.h"
#include "level/loot/LootTrigger.h"
#include "ui/framework/IHudTips.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIManagerBuilder.h"
#include "ui/framework/UIScreenTemplate.h"
#include "tests/ParseText.h"

namespace game::test {
namespace {

using Step = LootTrigger::LootStep;
// Thirty frames make one second, so the frame counts in these tests convert directly: 8 frames are
// about 0.27 s and 61 frames just over 2 s.
constexpr float kFrame = 1.0f / 30;

// Only the body of an item in protobuf text form; Loot() wraps it in "item { }" inside the loot
// record.
const char* kGold = "itemPlantformID: 10034 goldItem { count: 5 }";
const char* kPotion = "itemPlantformID: 200001 potions { addpercent: 0.2 }";

// Drives loot through whole frames of the engine with no window. World, tweens, clock, random
// source and current run are all global, so each test rebuilds them in SetUp and empties them in
// TearDown.
class LootFixture : public ::testing::Test {
protected:
    // Cleans first, so a test does not depend on what ran before it in the same process. The fresh
    // GameData gives every test an empty loot list to count against.
    void SetUp() override {
        Clean();
        RegisterCombatComponents();
        RegisterLevelLootComponents();
        GameMain::GetIns().ChooseGameData = std::make_shared<GameData>();
        Pin(0.5);  // no scatter, a drop delay of 0.2 s
    }
    // The random source is a global as well; without dropping it here the pinned value would carry
    // over into later tests.
    void TearDown() override {
        Clean();
        DataRandom::SetSource(nullptr);
    }
    // Also called in the middle of table tests to separate their cases. It leaves ChooseGameData
    // alone, and each such caller registers the components again before building the next loot.
    static void Clean() {
        engine::World::Get().Reset();
        engine::TweenManager::Get().Clear();
        engine::Time::Reset();
        GameEntity::ClearCaches();
        CombatRun::Install(nullptr);
        HeroAttributeSource::Install(nullptr);
    }
    // Every draw returns the same u, which makes scatter and drop delay predictable: 0.5 gives no
    // offset and 0.2 s, while 1.0 gives +1 on x and z and 0.4 s.
    static void Pin(double u) {
        DataRandom::SetSource([u] { return u; });
    }
    static GameMain& Root() { return GameMain::GetIns(); }
    static rec::GameData& Run() { return Root().ChooseGameData->Data(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::FrameDriver::Get().Frame(kFrame);
    }
    // Frames until the loot reaches the step (at most 5 s); false when it never does.
    static bool RunUntil(const engine::Ref<LootTrigger>& loot, Step step) {
        // 150 frames of 1/30 s are the 5 s limit. The step is tested before a frame is run, so a
        // loot already at the wanted step does not advance at all.
        for (int i = 0; i < 150; ++i) {
            // The reference turns empty once the loot is released, so this has to come before the
            // step is read through it.
            if (!loot) return false;
            if (loot->Step() == step) return true;
            Frames(1);
        }
        return false;
    }

    // A loot entity at pos with a fresh record; item text empty for a loot without item.
    engine::Ref<LootTrigger> Loot(const std::string& item, engine::Vector3 pos = {}, float range = 4, float round = 1,
                                  EntityGroupType group = EntityGroupType::Player,
                                  const std::function<void(GameEntity&)>& beforeInit = nullptr) {
        // The record starts with a moveSpeed of 15, a value the flight rule does not produce for
        // the distances tested here, so a later 20 or more shows that the pick-up wrote it.
        std::string text = "lootTriggerData { lootGroupType: " + std::to_string(static_cast<int>(group)) +
                           " lootDes: " + std::to_string(range) + " moveSpeed: 15 round: " + std::to_string(round);
        // With no item text the field stays unset, which differs from an item with default values.
        if (!item.empty()) text += " item { " + item + " }";
        text += " }";
        m_records.push_back(ParseText<rec::ComData>(text));
        GameEntity* e = GameEntity::CreatEmptyGameEntity("loot");
        e->transform().SetPosition(pos);
        // Runs before the component is created, so whatever the callback adds to the entity, such
        // as an ActorAnchor, is already there when the loot initialises.
        if (beforeInit) beforeInit(*e);
        IGameCom* com = GameEntity::CreatGameCom(*e, GameComType::LootTrigger, &m_records.back());
        com->GameComStart();
        return engine::Ref<LootTrigger>(dynamic_cast<LootTrigger*>(com));
    }
    // An actor of the faction with the given Hp, at pos.
    GameEntity* Actor(engine::Vector3 pos, EntityGroupType group = EntityGroupType::Player, float hp = 500) {
        const std::vector<std::pair<GameComType, std::string>> coms = {
            {GameComType::ActorAttribute, "actorAttributeData { defaultAtts { key: 301 value: " + std::to_string(hp) + " } }"},
            {GameComType::LifeAttribute, "lifeAttributeData { deadSkillID: -1 }"},
            {GameComType::EntityGroup, "entityGroupData { defaultGroupType: " + std::to_string(static_cast<int>(group)) + " }"}};
        GameEntity* e = GameEntity::CreatEmptyGameEntity("actor");
        e->transform().SetPosition(pos);
        // Creation and start are two passes: all three components exist on the entity before the
        // first one starts, so a start may look up its siblings whatever their order in the list.
        std::vector<IGameCom*> made;
        for (const auto& [kind, text] : coms) {
            m_records.push_back(ParseText<rec::ComData>(text));
            made.push_back(GameEntity::CreatGameCom(*e, kind, &m_records.back()));
        }
        for (IGameCom* c : made) c->GameComStart();
        return e;
    }

private:
    // Components are created with a pointer into this container. A deque keeps its elements in
    // place on push_back, where a vector could move them and leave those pointers dangling.
    // TearDown empties the world before this member is destroyed.
    std::deque<rec::ComData> m_records;
};

// Compares axis by axis with a small tolerance, because positions reached through tweens carry
// float rounding.
void ExpectNear(engine::Vector3 p, engine::Vector3 q) {
    EXPECT_NEAR(p.x, q.x, 1e-4f);
    EXPECT_NEAR(p.y, q.y, 1e-4f);
    EXPECT_NEAR(p.z, q.z, 1e-4f);
}

// A node-only object template with the given root name.
std::shared_ptr<const rec::PrefabData> Effect(const std::string& name) {
    return std::make_shared<const rec::PrefabData>(ParseText<rec::PrefabData>("root { name: \"" + name + "\" }"));
}

// Follows one drop through all its steps: Start, Drop, Hold, Up, Fly and End, then the grant and
// the release one frame later.
TEST_F(LootFixture, ItemJumpsOutWaitsForItsPickerFliesAndIsGranted) {
    Pin(1.0);  // scatter to (+1, 0, +1), the longest drop delay of 0.4 s
    engine::Ref<LootTrigger> loot = Loot(kGold, {0, 0, 0}, 4, 1, EntityGroupType::Player, [](GameEntity& e) {
        auto* anchor = e.gameObject().AddComponent<ActorAnchor>();
        // The order matters: the first entry is the effect shown on arrival at the picker, the
        // second the one shown on landing.
        anchor->effects = {Effect("arrived"), Effect("landed")};
    });
    // Watches the scene object apart from the component, so the test can tell that the whole
    // object went and not just the LootTrigger.
    engine::Ref<engine::SceneObject> obj(&loot->gameObject());
    EXPECT_EQ(loot->Step(), Step::Start);
    // The range is kept squared: 4 becomes 16.
    EXPECT_FLOAT_EQ(loot->PickUpSqrRange(), 16);
    Frames(1);
    EXPECT_EQ(loot->Step(), Step::Drop);
    // Landed after the delay and the half-second jump, with the landing effect on it.
    ASSERT_TRUE(RunUntil(loot, Step::Hold));
    // The start at the origin plus the pinned scatter of +1 on x and z.
    ExpectNear(obj->transform().position(), {1, 0, 1});
    ASSERT_EQ(obj->transform().childCount(), 1);
    EXPECT_EQ(obj->transform().GetChild(0)->gameObject().name(), "landed");
    ExpectNear(obj->transform().GetChild(0)->localPosition(), {0, 0, 0});
    // Nobody in range: it waits; the hero walks in, but a paused root moves nothing.
    Frames(5);
    EXPECT_EQ(loot->Step(), Step::Hold);
    // The distance counts from where the loot landed, (1, 0, 1), and not from where it was
    // dropped; 3 is inside the range of 4.
    GameEntity* hero = Actor({4, 0, 1});  // 3 away
    Root().PauseState = 1;
    Frames(5);
    EXPECT_EQ(loot->Step(), Step::Hold);
    Root().PauseState = 0;
    // A single unpaused frame is enough for the search to find the hero, store it as target and
    // begin the rise.
    Frames(1);
    EXPECT_EQ(loot->Step(), Step::Up);
    EXPECT_EQ(loot->Target().Get(), hero);
    // At a distance of 3 the speed is the lower bound of 20, and it replaces the 15 in the record.
    EXPECT_FLOAT_EQ(loot->Data()->movespeed(), 20);
    // The rise lifts it by 1 before the flight starts.
    ASSERT_TRUE(RunUntil(loot, Step::Fly));
    EXPECT_NEAR(obj->transform().position().y, 1, 1e-4f);
    ASSERT_TRUE(RunUntil(loot, Step::End));
    // The arrival effect stands in the scene on its own, so it outlives the loot, which is
    // released a frame later.
    engine::SceneObject* arrived = engine::World::Get().CurrentScene().Find("arrived");
    ASSERT_NE(arrived, nullptr);
    ExpectNear(arrived->transform().position(), {4, 1, 1});  // where the flight ends: the picker + 1 up
    // Reaching End grants nothing yet. The item enters the run during the next frame, the same one
    // in which the object is released.
    EXPECT_TRUE(Run().loots().empty());
    Frames(1);
    EXPECT_FALSE(obj);  // released after its End step
    ASSERT_EQ(Run().loots_size(), 1);
    EXPECT_EQ(Run().loots(0).golditem().count(), 5);
    // The arrival effect goes after 2 s.
    Frames(61);
    EXPECT_EQ(engine::World::Get().CurrentScene().Find("arrived"), nullptr);
    EXPECT_EQ(engine::TweenManager::Get().ActiveCount(), 0);
}

// Asks GetLootTarget directly without running frames, so only the search rule is tested and not
// the steps around it.
TEST_F(LootFixture, PickerIsTheNearestOfItsFactionStrictlyInsideTheRange) {
    struct Actor_ {
        engine::Vector3 pos;
        EntityGroupType group;
    };
    struct Case {
        const char* name;
        std::vector<Actor_> actors;
        int expected;  // index into actors, -1 none
    };
    const auto P = EntityGroupType::Player;
    const auto M = EntityGroupType::Monster;
    // The loot lies at the origin with a range of 4. At (4, 0, 0) the squared distance is 16,
    // which is not below 16; at (3, 3, 0) it is 18, so height alone puts that actor out of reach.
    // In "nearest wins" the monster at 0.5 is passed over and the player at 2 beats the one at 3.
    const Case cases[] = {
        {"nobody", {}, -1},
        {"exactly at the range", {{{4, 0, 0}, P}}, -1},
        {"just inside", {{{3.99f, 0, 0}, P}}, 0},
        {"height counts", {{{3, 3, 0}, P}}, -1},
        {"other faction", {{{1, 0, 0}, M}}, -1},
        {"nearest wins", {{{3, 0, 0}, P}, {{0, 0, 2}, P}, {{0.5f, 0, 0}, M}}, 1},
        {"earliest of equals", {{{0, 0, 2}, P}, {{2, 0, 0}, P}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<LootTrigger> loot = Loot(kGold);
        std::vector<GameEntity*> actors;
        for (const Actor_& a : c.actors) actors.push_back(Actor(a.pos, a.group));
        GameEntity* want = c.expected < 0 ? nullptr : actors[c.expected];
        EXPECT_EQ(loot->GetLootTarget(), want);
        // Without this the actors of one case would still be candidates in the next.
        Clean();
        RegisterCombatComponents();
        RegisterLevelLootComponents();
    }
    // The map switch widens the range.
    engine::Ref<LootTrigger> loot = Loot(kGold);
    // 50 away is outside the default range of 4 but inside the 100 set below, so the same actor
    // goes from ignored to found.
    GameEntity* far = Actor({50, 0, 0});
    EXPECT_EQ(loot->GetLootTarget(), nullptr);
    loot->SetLootDes(100);
    EXPECT_EQ(loot->GetLootTarget(), far);
}

TEST_F(LootFixture, FlightSpeedIsTwentyNearAndTwiceTheDistanceFromTen) {
    struct Case {
        float distance, speed;
    };
    // The speed is twice the distance but at least 20: 9.9 would give 19.8 and is raised to 20,
    // both rules meet at 10, and 12 gives 24.
    for (const Case& c : {Case{4, 20}, Case{9.9f, 20}, Case{10, 20}, Case{12, 24}, Case{15, 30}}) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance);
        // A range of 20 lets even the actor at 15 be found.
        engine::Ref<LootTrigger> loot = Loot(kGold, {}, 20, 0);
        ASSERT_TRUE(RunUntil(loot, Step::Hold));
        // Placed only once the loot is at rest. With no scatter it still lies at the origin, so
        // the x coordinate is exactly the distance measured.
        Actor({c.distance, 0, 0});
        Frames(1);
        ASSERT_EQ(loot->Step(), Step::Up);
        EXPECT_FLOAT_EQ(loot->Data()->movespeed(), c.speed);
        Clean();
        RegisterCombatComponents();
        RegisterLevelLootComponents();
        Root().ChooseGameData = std::make_shared<GameData>();
    }
}

// A HUD screen that records the item tips it is handed.
class TipHud : public UIBase, public IHudTips {
public:
    // The pointer form of any_cast returns null on a different payload type, so a tip that carries
    // something other than a shared item is skipped instead of throwing.
    void AddTip(const std::any& obj, TipType type) override {
        if (type != TipType::Item) return;
        if (auto* item = std::any_cast<std::shared_ptr<rec::Item>>(&obj)) ids.push_back((*item)->itemplantformid());
    }
    std::vector<int> ids;
};

TEST_F(LootFixture, ArrivalAddsKeptItemsToTheRunAndAnnouncesEquipmentAndMaterials) {
    UIManager* ui = UIManagerBuilder::Build(UIType::UIGamePlay, {UIScreenEntry{UIType::UIGamePlay, false, [](engine::Transform* parent) {
                                                                    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "hud");
                                                                    root->AddComponent<TipHud>();
                                                                    return root;
                                                                }}});
    const char* items[] = {
        "itemPlantformID: 10034 goldItem { count: 5 }",
        "itemPlantformID: 40001 equip { Quality: 1 }",
        "itemPlantformID: 10034 goldItem { count: 7 }",
        "itemPlantformID: 180067 weaponPlus { count: 1 }",
        "itemPlantformID: 180069 equipPlus { count: 2 }",
        "itemPlantformID: 20035 gemItem { count: 3 }",
    };
    // One actor stays for all six drops; each appears 1 away from it and is picked up before the
    // next is made, which fixes the order checked below.
    Actor({0, 0, 0});
    for (const char* item : items) {
        engine::Ref<LootTrigger> loot = Loot(item, {1, 0, 0});
        ASSERT_TRUE(RunUntil(loot, Step::End));
        Frames(1);
        EXPECT_FALSE(loot);
    }
    // The two gold drops merge; every other item keeps its own entry, in pick-up order.
    ASSERT_EQ(Run().loots_size(), 5);
    EXPECT_EQ(Run().loots(0).golditem().count(), 12);
    EXPECT_EQ(Run().loots(1).itemplantformid(), 40001);
    EXPECT_EQ(Run().loots(4).gemitem().count(), 3);
    TipHud* hud = ui->GetMainUIRes().uiobj->GetComponent<TipHud>();
    ASSERT_NE(hud, nullptr);
    // Gold and gems enter the run without an item tip; the equipment and the two plus materials
    // are announced once each, in pick-up order.
    EXPECT_EQ(hud->ids, (std::vector<int>{40001, 180067, 180069}));
}

TEST_F(LootFixture, PotionHealsItsPickerAndIsNotKept) {
    GameEntity* hero = Actor({0, 0, 0}, EntityGroupType::Player, 500);
    LifeAttribute* life = hero->GetCom<LifeAttribute>();
    // Half of 500 is 250, and the potion's 0.2 restores a fifth of the full 500, so 250 + 100
    // gives the 350 expected below.
    life->LifePercent = 0.5f;
    life->Immunity = 1;  // an immunity window does not waste the potion
    engine::Ref<LootTrigger> loot = Loot(kPotion, {1, 0, 0});
    ASSERT_TRUE(RunUntil(loot, Step::End));
    Frames(1);
    EXPECT_FLOAT_EQ(life->GetCurrectLife(), 350);
    EXPECT_TRUE(Run().loots().empty());
}

TEST_F(LootFixture, PickerLostDuringTheRiseStillGrantsTheItem) {
    for (const char* item : {kGold, kPotion}) {
        SCOPED_TRACE(item);
        GameEntity* hero = Actor({1, 0, 0});
        engine::Ref<LootTrigger> loot = Loot(item);
        ASSERT_TRUE(RunUntil(loot, Step::Up));
        // The target disappears after it was chosen but before the flight, so the loot has to
        // finish its path without a picker.
        hero->Release();
        Frames(1);
        ASSERT_TRUE(RunUntil(loot, Step::End));
        Frames(1);
        EXPECT_FALSE(loot);
    }
    // The gold reached the run; the potion healed nobody and was not kept.
    ASSERT_EQ(Run().loots_size(), 1);
    EXPECT_EQ(Run().loots(0).itemplantformid(), 10034);
}

TEST_F(LootFixture, LootWithoutItemOrRecordGrantsNothingAndGoes) {
    engine::Ref<LootTrigger> empty = Loot("");
    // A loot without an item is at End as soon as it has started, with no frame run.
    EXPECT_EQ(empty->Step(), Step::End);
    GameEntity* e = GameEntity::CreatEmptyGameEntity("stray");
    // This record holds another component's data, so the loot finds no loot data of its own and
    // Data() is null; starting it must still work.
    rec::ComData other = ParseText<rec::ComData>("entityGroupData { defaultGroupType: 1 }");
    auto* stray = dynamic_cast<LootTrigger*>(GameEntity::CreatGameCom(*e, GameComType::LootTrigger, &other));
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(stray->Data(), nullptr);
    stray->GameComStart();
    engine::Ref<LootTrigger> strayRef(stray);
    Frames(1);
    EXPECT_FALSE(empty);
    EXPECT_FALSE(strayRef);
    EXPECT_TRUE(Run().loots().empty());
    EXPECT_EQ(engine::TweenManager::Get().ActiveCount(), 0);
    // A kept item with no run to take it is logged, not lost in silence.
    Root().ChooseGameData = nullptr;
    Actor({0, 0, 0});
    // Opened before the loot is made, so it catches the line logged at the moment of the grant.
    engine::LogCapture log;
    engine::Ref<LootTrigger> orphan = Loot(kGold);
    ASSERT_TRUE(RunUntil(orphan, Step::End));
    Frames(1);
    EXPECT_TRUE(log.Contains("no run to add item 10034"));
}

TEST_F(LootFixture, LootTweensDieWithTheLoot) {
    // Destroying the object in the middle of the jump, or removing only the component.
    for (bool wholeObject : {true, false}) {
        SCOPED_TRACE(wholeObject ? "object destroyed" : "component removed");
        engine::Ref<LootTrigger> loot = Loot(kGold);
        // 8 frames are about 0.27 s, past the 0.2 s drop delay and well within the half-second
        // jump, so both tweens are running. The spin has then turned 360 * 0.267 / 2 = 48 degrees.
        Frames(8);  // spinning (a turn per 2 s, linear) and jumping
        EXPECT_EQ(engine::TweenManager::Get().ActiveCount(), 2);
        EXPECT_NEAR(loot->transform().localEulerAngles().y, 360 * 8 * kFrame / LootTrigger::kSpinSeconds, 0.5f);
        GameEntity* entity = loot->GetGameEntity().Get();
        // The first way takes the entity with everything on it; the second leaves the object
        // standing, so its tweens have to be stopped by the component's own removal.
        if (wholeObject)
            entity->Release();
        else
            entity->RemoveGameCom(GameComType::LootTrigger);
        Frames(2);
        EXPECT_EQ(engine::TweenManager::Get().ActiveCount(), 0);
    }
}

}  // namespace
}  // namespace game::test
