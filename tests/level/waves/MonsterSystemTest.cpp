// The monster-template component that strips its entity when the entity starts.
#include "ComData.pb.h"
#include "combat/scenes/CombatComponents.h"
#include "core/GameEntity.h"
#include "core/IGameCom.h"
#include "engine/object/ComponentRegistry.h"
#include "level/waves/LevelWaveComponents.h"
#include "level/waves/MonsterSystem.h"
#include "tests/level/waves/WaveFixture.h"

namespace game::test {
namespace {

using MonsterSystemTest = WaveFixture;

TEST_F(MonsterSystemTest, StartStripsTheEntityByType) {
    // Both registrations come before any component is made, since the entity below mixes combat
    // components with the wave component.
    RegisterCombatComponents();
    RegisterLevelWaveComponents();
    // The order matters twice. MonsterSystem is made last, when the components it strips are
    // already there, and the result is gathered in this order, so each case's kept list must
    // follow it.
    const std::vector<GameComType> kinds = {GameComType::ActorAttribute, GameComType::LifeAttribute,
                                            GameComType::EntityGroup, GameComType::MonsterSystem};
    struct Case {
        const char* record;
        std::vector<GameComType> kept;
    };
    // MonsterSystem is in none of the kept lists, so it removes itself for both types. Split
    // removes the entity group as well.
    const std::vector<Case> cases = {
        {"monsterSystemData { monsterSystemType: Single }",
         {GameComType::ActorAttribute, GameComType::LifeAttribute, GameComType::EntityGroup}},
        {"monsterSystemData { monsterSystemType: Split para1: 4 }", {GameComType::ActorAttribute, GameComType::LifeAttribute}},
        {"", {GameComType::ActorAttribute, GameComType::LifeAttribute, GameComType::EntityGroup}},  // no record: Single
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // The four records are locals of the loop body and are handed over by pointer, so they
        // stay alive until the entity is released at the end of the case.
        const rec::ComData systemRecord = ParseText<rec::ComData>(c.record);
        const rec::ComData attributes = ParseText<rec::ComData>("actorAttributeData { defaultAtts { key: 301 value: 50 } }");
        const rec::ComData life = ParseText<rec::ComData>("lifeAttributeData { deadSkillID: -1 }");
        const rec::ComData faction = ParseText<rec::ComData>("entityGroupData { defaultGroupType: 16 }");
        GameEntity* e = GameEntity::CreatEmptyGameEntity("monster");
        std::vector<IGameCom*> made;
        for (GameComType kind : kinds) {
            // Any kind not named here falls through to the faction record, so a kind added to the
            // list above needs its own branch.
            const rec::ComData* cd = kind == GameComType::MonsterSystem   ? &systemRecord
                                     : kind == GameComType::ActorAttribute ? &attributes
                                     : kind == GameComType::LifeAttribute  ? &life
                                                                           : &faction;
            IGameCom* com = GameEntity::CreatGameCom(*e, kind, cd);
            ASSERT_TRUE(com);
            made.push_back(com);
        }
        auto* system = dynamic_cast<MonsterSystem*>(e->GetGameCom(GameComType::MonsterSystem));
        ASSERT_TRUE(system);
        // The start is called by hand, without running frames. It takes this component off the
        // entity too, so the pointer is not used after this call.
        system->GameComStart();
        std::vector<GameComType> kept;
        for (GameComType kind : kinds)
            if (e->GetGameCom(kind)) kept.push_back(kind);
        // Comparing whole lists catches both a component that should have gone and one that was
        // removed by mistake.
        EXPECT_EQ(kept, c.kept);
        // Each case builds its own entity, so this one is released before the next is made.
        e->Release();
    }
}

}  // namespace
}  // namespace game::test
