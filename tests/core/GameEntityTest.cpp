/*
 * Checks how an entity gets, finds and loses its gameplay components, with small recording
 * components registered under real kind names. Their Init, start and stop calls append to one
 * shared log that the fixture empties before each test, so whole call sequences can be compared.
 * Entities are built either from the coretest_entity template, once the bundles are set up and the
 * classes registered, or empty with components added by hand. The last test looks at record lookup
 * alone and creates no entity.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ComData.pb.h"
#include "EntityData.pb.h"
#include "core/GameCom.h"
#include "core/ResLoader.h"
#include "engine/assets/AssetBundles.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentRegistry.h"
#include "tests/core/CoreFixture.h"

namespace game::test {
namespace {

// Registration passes on only a class and a name, so the components reach the log through this
// global and not through a constructor argument.
std::vector<std::string> g_events;

// Records Init and start in one shared log, so the creation order can be checked.
template <GameComType K>
class Recorded : public GameCom {
public:
    Recorded() : GameCom(K) {}
    void Init(GameEntity&, const rec::ComData* cd) override {
        ++inits;
        // Keeps only whether a record came, not its pointer, so the tests don't depend on how long
        // the record lives.
        hadRecord = cd != nullptr;
        g_events.push_back("init " + std::string(GameComTypeName(K)));
    }
    void GameComStart() override { g_events.push_back("start " + std::string(GameComTypeName(K))); }
    void GameComStop() override { g_events.push_back("stop " + std::string(GameComTypeName(K))); }
    int inits = 0;
    bool hadRecord = false;
};

using Attribute = Recorded<GameComType::ActorAttribute>;
using Life = Recorded<GameComType::LifeAttribute>;
using Group = Recorded<GameComType::EntityGroup>;

// Registered under a kind's name but not a gameplay component.
class NotAGameCom : public engine::Component {};

class GameEntityTest : public CoreFixture {
protected:
    // All four names are registered anew for each test, because one test puts another class under
    // EntityGroup and later tests in the same process need Group back.
    void SetUp() override {
        CoreFixture::SetUp();
        engine::AssetBundles::Reset();
        engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
        engine::ComponentRegistry::Register<Attribute>("ActorAttribute");
        engine::ComponentRegistry::Register<Life>("LifeAttribute");
        engine::ComponentRegistry::Register<Group>("EntityGroup");
        // Gives ActorAi a class that does not derive from GameCom, which is the first failure case
        // in KindWithoutGameplayClassLogsAndIsLeftOut.
        engine::ComponentRegistry::Register<NotAGameCom>("ActorAi");
        g_events.clear();
    }
    static GameEntity* MakeTestEntity() {
        return GameEntity::CreatEntity(ResLoader::ActorPack, "coretest_entity", "coretest_entity", {1, 2, 3},
                                       engine::Quaternion::identity());
    }
};

TEST_F(GameEntityTest, TemplateComponentsAreAllInitialisedThenStartedInRecordOrder) {
    GameEntity* e = MakeTestEntity();
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->EntityData, nullptr);
    // Every Init comes before the first start, so a component's start may rely on its siblings
    // being initialised. An order such as init, start, init, start would fail here.
    EXPECT_EQ(g_events, (std::vector<std::string>{"init ActorAttribute", "init LifeAttribute", "init EntityGroup",
                                                  "start ActorAttribute", "start LifeAttribute", "start EntityGroup"}));
    EXPECT_TRUE(e->GetCom<Life>()->hadRecord);
    EXPECT_EQ(e->transform().position(), (engine::Vector3{1, 2, 3}));
    // Creation must also enter the component in its kind's list at the root, not only on the
    // object.
    EXPECT_NE(Root().GetSystem(GameComType::LifeAttribute)->Count(), 0u);
}

TEST_F(GameEntityTest, MissingTemplateLogsEachTimeButIsReadOnce) {
    engine::LogCapture log;
    // The counter is a running total, so the test compares a difference. Two failed attempts give
    // two log lines but one read, which means the failed lookup is remembered.
    long reads = ResLoader::ReadCount();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(GameEntity::CreatEntity(ResLoader::ActorPack, "nobody", "nobody", {}, engine::Quaternion::identity()), nullptr);
    EXPECT_EQ(log.Count("actorbase creat  fail:nobody"), 2);
    EXPECT_EQ(ResLoader::ReadCount() - reads, 1);
}

TEST_F(GameEntityTest, ExistingKindIsReturnedWithoutInitAgain) {
    GameEntity* e = MakeTestEntity();
    ASSERT_NE(e, nullptr);
    // A separate record is passed so that a second Init would have something to work on; it would
    // raise inits to 2.
    rec::ComData fresh;
    IGameCom* again = GameEntity::CreatGameCom(*e, GameComType::EntityGroup, &fresh);
    EXPECT_EQ(again, static_cast<IGameCom*>(e->GetCom<Group>()));
    EXPECT_EQ(e->GetCom<Group>()->inits, 1);
}

TEST_F(GameEntityTest, AKindRegisteredAnewIsLookedForAsItsNewClass) {
    // Creating one component first makes the kind resolve to Group before the name is registered
    // again. If that class were kept, the second lookup would miss the NotAGameCom on the other
    // object.
    ASSERT_NE(GameEntity::CreatGameCom(*GameEntity::CreatEmptyGameEntity("e"), GameComType::EntityGroup, nullptr), nullptr);
    engine::ComponentRegistry::Register<NotAGameCom>("EntityGroup");
    GameEntity* other = GameEntity::CreatEmptyGameEntity("other");
    other->gameObject().AddComponent<NotAGameCom>();
    engine::LogCapture log;
    // The one there is found (and is no gameplay component), so nothing is made and nothing logged.
    EXPECT_EQ(GameEntity::CreatGameCom(*other, GameComType::EntityGroup, nullptr), nullptr);
    EXPECT_FALSE(log.Contains("组件错误EntityGroup"));
}

TEST_F(GameEntityTest, KindWithoutGameplayClassLogsAndIsLeftOut) {
    GameEntity* e = GameEntity::CreatEmptyGameEntity("e");
    engine::LogCapture log;
    // ActorAi has a class of the wrong sort, while the fixture registers nothing for
    // MonsterSystem. Both give null and one message naming the kind.
    EXPECT_EQ(GameEntity::CreatGameCom(*e, GameComType::ActorAi, nullptr), nullptr);
    EXPECT_EQ(GameEntity::CreatGameCom(*e, GameComType::MonsterSystem, nullptr), nullptr);
    EXPECT_TRUE(log.Contains("组件错误ActorAi"));
    EXPECT_TRUE(log.Contains("组件错误MonsterSystem"));
    // The object must not keep a NotAGameCom left over from the refused creation.
    EXPECT_EQ(e->gameObject().GetComponent<NotAGameCom>(), nullptr);
}

TEST_F(GameEntityTest, RemovalKeepsWhatItShouldAndReleaseIsIdempotent) {
    GameEntity* e = MakeTestEntity();
    ASSERT_NE(e, nullptr);
    // The list names the kinds to keep. ActorAttribute goes and LifeAttribute stays, and the empty
    // list in the second call then keeps nothing.
    e->RemoveComWithout({GameComType::LifeAttribute});
    EXPECT_EQ(e->GetGameCom(GameComType::ActorAttribute), nullptr);
    EXPECT_NE(e->GetGameCom(GameComType::LifeAttribute), nullptr);
    e->RemoveComWithout({});
    EXPECT_EQ(e->GetGameCom(GameComType::LifeAttribute), nullptr);
    // The reference turns false once its entity is destroyed, so it can be tested after Release,
    // when using the raw pointer's target would no longer be valid.
    engine::Ref<GameEntity> ref(e);
    EXPECT_TRUE(ref);  // the entity and its object stay
    e->Release();
    e->Release();
    EXPECT_FALSE(ref);
    // LifeAttribute was already stopped by the second RemoveComWithout, so neither Release may
    // stop it again.
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "stop LifeAttribute"), 1);
}

TEST_F(GameEntityTest, KindLookupFindsTheFirstLiveComponentOfThatKind) {
    GameEntity* e = GameEntity::CreatEmptyGameEntity("e");
    engine::SceneObject& obj = e->gameObject();
    // Added before both Life components, so it comes first on the object and wins as soon as its
    // kind is changed to LifeAttribute.
    auto* attribute = obj.AddComponent<Attribute>();
    auto* first = obj.AddComponent<Life>();
    EXPECT_EQ(e->GetGameComponent(GameComType::LifeAttribute), first);
    auto* second = obj.AddComponent<Life>();
    EXPECT_EQ(e->GetGameComponent(GameComType::LifeAttribute), first);
    // The next lookup must give the second one straight away, with no frame run in between, so a
    // remembered result must not outlive its component.
    engine::Destroy(first);
    EXPECT_EQ(e->GetGameComponent(GameComType::LifeAttribute), second);
    // A kind change counts at once, also for a component ahead of the one found before.
    attribute->SetGameComType(GameComType::LifeAttribute);
    EXPECT_EQ(e->GetGameComponent(GameComType::LifeAttribute), attribute);
    EXPECT_EQ(e->GetGameComponent(GameComType::ActorAttribute), nullptr);
    attribute->SetGameComType(GameComType::ActorAttribute);
    // The first Life is destroyed and the attribute has its old kind again, which leaves the
    // second as the only match.
    EXPECT_EQ(e->GetGameComponent(GameComType::LifeAttribute), second);
    engine::Destroy(second);
    EXPECT_EQ(e->GetGameComponent(GameComType::LifeAttribute), nullptr);
}

TEST_F(GameEntityTest, ConfigRecordsComeFromTheConfigBundleOnly) {
    EXPECT_EQ(ResLoader::BundlePath(ResLoader::ConfigPack), engine::AssetBundles::BundlePath("_config"));
    // MonsterPack has no bundle of its own name; it maps to the bundle called res.
    EXPECT_EQ(ResLoader::BundlePath(ResLoader::MonsterPack), engine::AssetBundles::BundlePath("res"));
    EXPECT_NE(ResLoader::GetData<rec::EntityData>(ResLoader::ConfigPack, ResLoader::ConfigGroup, "CoreTestConfig"), nullptr);
    // The same group and asset name as the line above, but through ActorPack: the pack decides
    // which bundle is read, and there is no fallback to the config bundle.
    EXPECT_EQ(ResLoader::GetData<rec::EntityData>(ResLoader::ActorPack, ResLoader::ConfigGroup, "CoreTestConfig"), nullptr);
    // Outside the config pack the group doesn't narrow the search, so the arbitrary group x still
    // finds the record.
    EXPECT_NE(ResLoader::GetData<rec::EntityData>(ResLoader::ActorPack, "x", "coretest_entity"), nullptr);
}

}  // namespace
}  // namespace game::test
