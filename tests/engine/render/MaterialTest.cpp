#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {
class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override { World::Get().Reset(); }
    void TearDown() override { World::Get().Reset(); }
};
}  // namespace

TEST_F(MaterialTest, NamedPropertiesReadBackAndAbsentOnesAreNeutral) {
    Material m("skin");
    EXPECT_EQ(m.color(), Color::white());
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_FALSE(m.HasProperty("_Hitcolor"));
    EXPECT_EQ(m.GetColor("_Hitcolor"), Color::clear());
    EXPECT_EQ(m.GetFloat("_AlphaClip2"), 0.0f);
    EXPECT_EQ(m.mainTexture(), nullptr);

    m.SetColor("_Hitcolor", Color::red());
    m.SetFloat("_AlphaClip2", -1);
    m.SetMainTexture(Image::White());
    EXPECT_EQ(m.GetColor("_Hitcolor"), Color::red());
    EXPECT_EQ(m.GetFloat("_AlphaClip2"), -1.0f);
    EXPECT_EQ(m.GetTexture("_MainTex"), Image::White());
    EXPECT_TRUE(m.HasProperty("_AlphaClip2"));
}

TEST_F(MaterialTest, InstancePerRendererLeavesSharedMaterialAlone) {
    auto shared = std::make_shared<Material>("monster");
    shared->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto* a = SceneObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = SceneObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    std::shared_ptr<Material> mine = a->material();
    EXPECT_NE(mine, shared);
    EXPECT_TRUE(a->hasMaterialInstance());
    EXPECT_EQ(mine->color(), shared->color());  // a copy of the shared one
    EXPECT_EQ(a->material(), mine);             // asked again: the same instance
    mine->SetColor("_Hitcolor", Color::white());
    EXPECT_FALSE(shared->HasProperty("_Hitcolor"));
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(a->sharedMaterial(), mine);  // what a draws now

    // Swapping in a fade material: shared swap drops the instance, the next material() copies it.
    auto fade = std::make_shared<Material>("fade");
    a->SetSharedMaterial(fade);
    EXPECT_FALSE(a->hasMaterialInstance());
    EXPECT_EQ(a->sharedMaterial(), fade);
    a->material()->SetFloat("_AlphaClip2", -1);
    EXPECT_EQ(fade->GetFloat("_AlphaClip2"), 0.0f);

    // An explicit own material is used as is.
    auto own = std::make_shared<Material>("own");
    b->SetMaterial(own);
    EXPECT_EQ(b->material(), own);

    // Without any material the instance starts from the default white lit material.
    auto* c = SceneObject::Create("c")->AddComponent<MeshRenderer>();
    EXPECT_EQ(c->material()->color(), Color::white());
}
