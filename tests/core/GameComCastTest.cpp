/*
 * Tests the lookup from an engine object or id to its gameplay component, above all that a
 * remembered answer does not outlive its object. A component is asked about, destroyed and
 * replaced in the same slot, first by one of the other kind and then by a gameplay component
 * again.
 */
#include "core/GameComCast.h"

#include "core/GameCom.h"
#include "core/SystemTemplate.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "tests/core/CoreFixture.h"

namespace game::test {
namespace {

class Plain : public engine::Component {};

class Life : public GameCom {
public:
    Life() : GameCom(GameComType::LifeAttribute) {}
};

using GameComCastTest = CoreFixture;

// Answers are kept per object and kind, so each question is asked twice: the second comes from
// the table.
TEST_F(GameComCastTest, TellsGameplayComponentsFromOthersAndForgetsThemWithTheirObject) {
    engine::SceneObject* obj = engine::SceneObject::Create("thing");
    Life* life = obj->AddComponent<Life>();
    Plain* plain = obj->AddComponent<Plain>();
    // Copied now, because life must not be read once it is destroyed.
    const engine::ObjectId lifeId = life->GetId();
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(GameComCast::Of(life), static_cast<IGameCom*>(life));
        EXPECT_EQ(SystemTemplate::Resolve(lifeId), static_cast<IGameCom*>(life));
        EXPECT_EQ(GameComCast::Of(plain), nullptr);
        EXPECT_EQ(GameComCast::Of(obj), nullptr);
        EXPECT_EQ(GameComCast::As<Life>(life), life);
        EXPECT_EQ(GameComCast::As<GameCom>(life), static_cast<GameCom*>(life));
        EXPECT_EQ(GameComCast::As<Life>(plain), nullptr);
    }
    EXPECT_EQ(GameComCast::Of(nullptr), nullptr);

    // Freed: the old id resolves to nothing, and whatever takes its slot is asked afresh.
    engine::Destroy(life);
    EXPECT_EQ(SystemTemplate::Resolve(lifeId), nullptr);
    Frame();
    Plain* next = obj->AddComponent<Plain>();
    // The reuse is what the test rests on: in another slot, an old answer for this one would go
    // unnoticed.
    ASSERT_EQ(next->GetId().slot, lifeId.slot);
    EXPECT_EQ(GameComCast::Of(next), nullptr);
    EXPECT_EQ(GameComCast::As<Life>(next), nullptr);
    EXPECT_EQ(SystemTemplate::Resolve(lifeId), nullptr);

    // Now the other way round: a remembered null must not hide the gameplay component that takes
    // the slot.
    engine::Destroy(next);
    Frame();
    Life* again = obj->AddComponent<Life>();
    ASSERT_EQ(again->GetId().slot, lifeId.slot);
    EXPECT_EQ(GameComCast::Of(again), static_cast<IGameCom*>(again));
    EXPECT_EQ(GameComCast::As<Life>(again), again);
}

}  // namespace
}  // namespace game::test
