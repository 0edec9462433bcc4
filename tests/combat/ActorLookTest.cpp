/*
 * Checks how an actor's group and rank decide its colour and size. The tests ask ActorLook::For
 * for the expected paint and scale, let ActorLook::Apply work on a small hand-built model, and
 * then read the colours back through each renderer's material. Part builds the model's pieces,
 * either marked for paint or not. The world is a shared singleton, so it is reset before and after
 * each test.
 */
#include <gtest/gtest.h>

#include "combat/actors/ActorLook.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game::test {
namespace {

// The material is set as the shared one, so a test can tell it from the copy a renderer gets
// through material(). The mark is just the float property set to 1; unmarked parts lack it.
engine::MeshRenderer& Part(engine::SceneObject& root, const char* name, engine::Color c, const char* shader, bool paint) {
    engine::SceneObject* obj = engine::SceneObject::CreateChild(name, root.transform());
    auto* r = obj->AddComponent<engine::MeshRenderer>();
    auto m = std::make_shared<engine::Material>(name, shader);
    m->SetColor(c);
    if (paint) m->SetFloat(ActorLook::kPaintProperty, 1);
    r->SetSharedMaterial(m);
    return *r;
}

class ActorLookTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Get().Reset(); }
    void TearDown() override { engine::World::Get().Reset(); }
};

TEST_F(ActorLookTest, RanksAndFactionsLookApartAndBossesAreLarger) {
    using P = MonsterPower;
    const P ranks[] = {P::Monster1, P::Monster2, P::Elite, P::Boss, P::BigBoss, P::Summon};
    // Each ordered pair of different ranks is compared, 30 checks for six ranks, so a new rank
    // added to the list is held against all the others.
    for (P a : ranks)
        for (P b : ranks)
            if (a != b) EXPECT_FALSE(ActorLook::For(EntityGroupType::Monster, a).paint == ActorLook::For(EntityGroupType::Monster, b).paint);
    EXPECT_GT(ActorLook::For(EntityGroupType::Monster, P::Boss).scale, ActorLook::For(EntityGroupType::Monster, P::Elite).scale);
    EXPECT_GT(ActorLook::For(EntityGroupType::Monster, P::BigBoss).scale, ActorLook::For(EntityGroupType::Monster, P::Boss).scale);
    EXPECT_FALSE(ActorLook::For(EntityGroupType::Player, P::Monster1).paint ==
                 ActorLook::For(EntityGroupType::Monster, P::Monster1).paint);
}

TEST_F(ActorLookTest, MarkedPartsTakeThePaintShadedAndOtherPartsKeepTheirColour) {
    engine::SceneObject* model = engine::SceneObject::Create("boss");
    engine::MeshRenderer& body = Part(*model, "body", {0.5f, 0.5f, 0.5f, 1}, "", true);
    engine::MeshRenderer& eye = Part(*model, "eye", {1, 1, 0, 1}, "unlit", false);
    ActorLook::Apply(*model, EntityGroupType::Monster, MonsterPower::Boss);
    const ActorLook::Look look = ActorLook::For(EntityGroupType::Monster, MonsterPower::Boss);
    // Paint is multiplied by the part's own colour: a grey of 0.5 gives half the paint's red,
    // which keeps modelled shading visible.
    EXPECT_FLOAT_EQ(body.material()->color().r, look.paint.r * 0.5f);
    EXPECT_EQ(eye.material()->color(), (engine::Color{1, 1, 0, 1}));
    EXPECT_FLOAT_EQ(model->transform().localScale().x, look.scale);
    EXPECT_EQ(body.sharedMaterial()->GetFloat("_Paint"), 1) << "only this renderer's copy changes";
}

TEST_F(ActorLookTest, AModelWithoutMarkedPartsBlendsItsLitPartsTowardsThePaint) {
    engine::SceneObject* model = engine::SceneObject::Create("newkind");
    engine::MeshRenderer& body = Part(*model, "body", {0, 0, 0, 1}, "", false);
    engine::MeshRenderer& glow = Part(*model, "glow", {0, 1, 1, 1}, "unlit", false);
    ActorLook::Apply(*model, EntityGroupType::Monster, MonsterPower::Elite);
    const engine::Color paint = ActorLook::For(EntityGroupType::Monster, MonsterPower::Elite).paint;
    // Starting from black leaves only the paint's share of the blend: 0 * 0.5 + paint.b * 0.5.
    EXPECT_FLOAT_EQ(body.material()->color().b, paint.b * 0.5f);
    EXPECT_EQ(glow.material()->color(), (engine::Color{0, 1, 1, 1}));
}

}  // namespace
}  // namespace game::test
