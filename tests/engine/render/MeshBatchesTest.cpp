#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/MeshBatches.h"

using namespace engine;

namespace {

// Draws written as letters: the mesh (a, b), then '~' for blended ('#' in any order), '!' for
// mirrored, '*' for a second picture; the batches as "<meshes>x<count>" in drawing order.
struct Fixture {
    std::shared_ptr<const Mesh> a = Mesh::Primitive(PrimitiveType::Box);
    std::shared_ptr<const Mesh> b = Mesh::Primitive(PrimitiveType::Sphere);
    std::shared_ptr<const Image> picture = std::make_shared<Image>();

    std::vector<MeshDraw> Draws(const std::vector<std::string>& specs) const {
        std::vector<MeshDraw> out;
        for (const std::string& s : specs) {
            MeshDraw d;
            d.mesh = s[0] == 'a' ? a : b;
            auto material = std::make_shared<Material>("m");
            if (s.find('*') != std::string::npos) material->SetTexture("_MainTex", picture);
            d.transparent = s.find('~') != std::string::npos;
            d.anyOrder = s.find('#') != std::string::npos;
            if (d.transparent) material->SetColor({1, 1, 1, 0.5f});
            d.material = material;
            d.model = Matrix4x4::identity();
            if (s.find('!') != std::string::npos) d.model.m[0] = -1;
            out.push_back(d);
        }
        return out;
    }
    std::string Describe(const MeshBatches& batches) const {
        std::string out;
        for (const MeshBatch& m : batches.batches()) {
            if (!out.empty()) out += " ";
            out += m.mesh == a ? "a" : "b";
            if (m.transparent) out += "~";
            if (m.mirrored) out += "!";
            if (m.texture) out += "*";
            out += "x" + std::to_string(m.count);
        }
        return out;
    }
};

}  // namespace

TEST(MeshBatchesTest, DrawsGatherByMeshPictureAndWindingAndBlendedOnesKeepTheirOrder) {
    struct Case {
        std::vector<std::string> draws;
        const char* batches;
    };
    const Case cases[] = {
        {{"a", "b", "a", "b", "a"}, "ax3 bx2"},           // opaque order is free
        {{"a", "a*", "a!", "a"}, "ax2 a*x1 a!x1"},        // a picture or a mirror splits
        {{"a~", "a~", "b~", "a~"}, "a~x2 b~x1 a~x1"},     // blended: only neighbours merge
        {{"a~", "b", "a", "b"}, "bx2 ax1 a~x1"},          // opaque before blended
        {{"b~", "a~#", "b~#", "a~#", "a"}, "ax1 a~x2 b~x1 b~x1"},  // any-order blends gather before the rest
        {{}, ""},
    };
    Fixture f;
    MeshBatches batches;
    for (const Case& c : cases) {
        batches.Build(f.Draws(c.draws));
        EXPECT_EQ(f.Describe(batches), c.batches);
        size_t next = 0;
        for (const MeshBatch& m : batches.batches()) {
            EXPECT_EQ(m.first, next);
            next += m.count;
        }
        EXPECT_EQ(batches.instances().size(), c.draws.size());
    }
}

TEST(MeshBatchesTest, EachInstanceCarriesItsPlacementColourAndLighting) {
    Fixture f;
    std::vector<MeshDraw> draws = f.Draws({"a", "a"});
    auto unlit = std::make_shared<Material>("glow", "unlit");
    unlit->SetColor({0.25f, 0.5f, 0.75f, 1});
    draws[1].material = unlit;
    draws[1].model.m[12] = 7;  // moved along x
    draws[1].model.m[5] = 2;   // stretched along y
    MeshBatches batches;
    batches.Build(draws);
    ASSERT_EQ(batches.instances().size(), 2u);
    const MeshInstance& lit = batches.instances()[0];
    const MeshInstance& glow = batches.instances()[1];
    EXPECT_EQ(lit.lit, 1);
    EXPECT_EQ(glow.lit, 0);
    // The model's rows: x moves by 7, y stretches by 2.
    EXPECT_EQ(std::vector<float>(glow.rows, glow.rows + 12), (std::vector<float>{1, 0, 0, 7, 0, 2, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(std::vector<float>(glow.color, glow.color + 4), (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
}

// The backend draws a batch with no lit and no flashing instance through its plain variant, so a
// single lit or flashing instance must mark the whole batch shaded.
TEST(MeshBatchesTest, ABatchIsShadedWhenAnyInstanceIsLitOrFlashes) {
    struct Case {
        std::vector<std::string> looks;  // per instance of one batch: "lit", "unlit" or "flash" (unlit, flashing)
        bool shaded;
    };
    const Case cases[] = {
        {{"unlit", "unlit"}, false},
        {{"unlit", "lit"}, true},
        {{"unlit", "flash"}, true},
        {{"lit"}, true},
    };
    Fixture f;
    MeshBatches batches;
    for (const Case& c : cases) {
        std::vector<MeshDraw> draws = f.Draws(std::vector<std::string>(c.looks.size(), "a"));
        for (size_t i = 0; i < draws.size(); ++i) {
            auto m = std::make_shared<Material>("m", c.looks[i] == "lit" ? "" : "unlit");
            if (c.looks[i] == "flash") m->SetColor("_Hitcolor", {1, 1, 1, 0.5f});
            draws[i].material = m;
        }
        batches.Build(draws);
        ASSERT_EQ(batches.batches().size(), 1u);
        EXPECT_EQ(batches.batches()[0].shaded, c.shaded) << c.looks.size() << " instances, last " << c.looks.back();
    }
}
