// One logic step with bullets in flight sweeping against monster bodies: 1,000 bullets over 100
// monsters, and the stress case of 2,000 over 200. The bullets circle on curving trajectories over
// a grid of monsters ten wide, so every step keeps the same load: each bullet turns, moves, sweeps
// its sphere and, while inside a body, queues hits that the damage road resolves. Monsters never
// die and bullets never run out of hits.
#include <benchmark/benchmark.h>

#include <google/protobuf/text_format.h>

#include <algorithm>
#include <deque>
#include <memory>

#include "BulletDataConfig.pb.h"
#include "ComData.pb.h"
#include "combat/scenes/CombatComponents.h"
#include "combat/damage/DamagePairResolver.h"
#include "combat/tables/AttTable.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/bodies/SceneActorBody.h"
#include "combat/bullets/BulletData.h"
#include "combat/tables/BulletDataConfig.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "engine/assets/AssetBundles.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

// Times the fixed logic step over a combat scene built through process-wide state. The text table
// below defines one damage and one bullet that refers to it, and it is installed before the bullet
// is looked up. Monsters are then laid out on a grid and bullets made over them, after which the
// timed loop does nothing but call GameFixedUpdate. The bullet table, the world and the physics
// world outlive a run, so they are put back at the end.
constexpr const char* kTable = R"(
damages { key: 1 value { id: 1 damageEffectType: 1 singleDamage {} } }
bullets { key: 1 value { id: 1 bulletType: 1 damagelist: 1 shapType: Sphere radius: 0.2
  trailData { trailType: 3 curveTrailData { yRotateSpeed: 90 } } sigleBullet { bulletMainRes: "bt_bullet" } } }
)";

game::GameEntity* Monster(float x, float z) {
    // The records are parsed on the first call only and then shared by every monster, through the
    // static pointers below. A deque holds them because adding at its end leaves earlier elements
    // where they are, so pointers from earlier parses stay valid; a growing vector could move
    // them.
    static std::deque<rec::ComData> records;
    auto parse = [](const std::string& text) {
        records.emplace_back();
        google::protobuf::TextFormat::ParseFromString(text, &records.back());
        return &records.back();
    };
    static const rec::ComData* atts = parse("actorAttributeData { defaultAtts { key: 301 value: 1e30 } }");
    static const rec::ComData* life = parse("lifeAttributeData {}");
    static const rec::ComData* group = parse("entityGroupData { defaultGroupType: 16 defaultMask: 1 }");
    game::GameEntity* e = game::GameEntity::CreatEmptyGameEntity("monster");
    e->transform().SetPosition({x, 0, z});
    for (auto [kind, cd] : {std::pair{game::GameComType::ActorAttribute, atts}, std::pair{game::GameComType::LifeAttribute, life},
                            std::pair{game::GameComType::EntityGroup, group}})
        game::GameEntity::CreatGameCom(*e, kind, cd);
    // Starting is a second pass, so that all three components exist on the entity before the first
    // GameComStart runs and the order of creation does not limit which sibling a start may look
    // up.
    for (game::GameComType kind : {game::GameComType::ActorAttribute, game::GameComType::LifeAttribute, game::GameComType::EntityGroup})
        e->GetGameCom(kind)->GameComStart();
    game::SceneActorBody::Give(*e);
    return e;
}

void BM_BulletStep(benchmark::State& state) {
    engine::SetLogEcho(false);
    engine::World::Get().Reset();
    engine::AssetBundles::Reset();
    // Set before any bullet is made, because bullet creation depends on the content: the error
    // further down names a missing bundle as the likely cause of failure.
    engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
    game::RegisterCombatComponents();
    game::GameMain& root = game::GameMain::GetIns();
    game::DamagePairResolver::Install();
    auto table = std::make_shared<rec::BulletDataConfig>();
    google::protobuf::TextFormat::ParseFromString(kTable, table.get());
    game::BulletDataConfig::SetForTest(table);

    constexpr int kColumns = 10;
    constexpr float kSpacing = 3;
    const int monsters = static_cast<int>(state.range(0));
    // Rounds up, so a partly filled last row still counts: 100 monsters give 10 rows, 95 would
    // also give 10. Monster 57 stands in column 7 of row 5, at x 21, z 15.
    const int rows = (monsters + kColumns - 1) / kColumns;
    for (int k = 0; k < monsters; ++k) Monster(static_cast<float>(k % kColumns) * kSpacing, static_cast<float>(k / kColumns) * kSpacing);

    auto attack = std::make_shared<game::AttTable>(
        game::AttTable{{game::AttType::Attack, 1}, {game::AttType::BulletDamageCount, 1e9f}, {game::AttType::BulletCollisionCount, 1}});
    const game::BulletRecord bullet = game::BulletDataConfig::GetBullet(1);
    const int bullets = static_cast<int>(state.range(1));
    // Circles of radius about 1.3 around points all over the grid, at every heading.
    const int across = 37, down = std::max(1, rows * 37 / kColumns);
    int made = 0;
    for (int k = 0; k < bullets; ++k) {
        const float x = static_cast<float>(k % across) * 0.8f;
        const float z = static_cast<float>((k / across) % down) * 0.8f;
        // 37 shares no factor with 360, so any 360 bullets in a row take each whole degree once.
        // Bullet 100, for example, starts at x 20.8, z 1.6 with yaw 3700 % 360 = 100. Turning the
        // vector keeps its length, so the speed is 2 at every heading.
        const float yaw = static_cast<float>(k * 37 % 360);
        const engine::Vector3 v = engine::Quaternion::AngleAxis(yaw, engine::Vector3::up()) * engine::Vector3{0, 0, 2};
        if (game::BulletData::CreatBullet(bullet, attack, {}, nullptr, {x, 0, z}, engine::Quaternion::LookRotation(v), v, 1e9f,
                                          game::EntityGroupType::Player))
            ++made;
    }
    // There is no return here: after the error the timed loop runs no iteration, but the teardown
    // below still happens.
    if (made != bullets) state.SkipWithError("bullets could not be made (content bundle missing?)");
    for (int k = 0; k < 5; ++k) root.GameFixedUpdate(root.FixedDelta());  // bodies built, first contacts settled
    for (auto _ : state) root.GameFixedUpdate(root.FixedDelta());
    state.counters["bullets"] = static_cast<double>(made);
    state.counters["monsters"] = static_cast<double>(monsters);
    game::BulletDataConfig::SetForTest(nullptr);
    engine::World::Get().Reset();
    engine::PhysicsWorld::Get().Reset();
}
// The order of the numbers matters: the first is read as range(0), the monsters, and the second as
// range(1), the bullets.
BENCHMARK(BM_BulletStep)->Args({100, 1000})->Args({200, 2000})->ArgNames({"monsters", "bullets"})->Unit(benchmark::kMillisecond);

}  // namespace
