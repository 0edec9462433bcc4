/*
 * Builds prefabs from protobuf text and checks the components that the registered render parts
 * attach to the nodes. Build parses the text and instantiates it, and the tests then find child
 * nodes by name and compare their components with the record. Prefab parts, asset bundles and the
 * world are process-wide, so the fixture resets them around a test and registers the render parts
 * again.
 */
#include <gtest/gtest.h>
#include <google/protobuf/text_format.h>

#include "PrefabData.pb.h"
#include "engine/assets/AssetBundles.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPrefabParts.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

class RenderPrefabPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        PrefabInstantiator::Reset();
        AssetBundles::Reset();
        // The directory does not exist, so a picture named by a material is not found there, which
        // the placeholder test relies on.
        AssetBundles::SetStreamingAssetsPath("/nonexistent-assets");
        RegisterRenderPrefabParts();
    }
    void TearDown() override {
        World::Get().Reset();
        PrefabInstantiator::Reset();
        AssetBundles::Reset();
    }
    static SceneObject* Build(const char* text) {
        rec::PrefabData data;
        // An ASSERT cannot be used here, since it returns without a value from a function that
        // must return one. A parse error is therefore reported and the test goes on with whatever
        // was read.
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &data));
        return PrefabInstantiator::Instantiate(data, {}, Quaternion::identity());
    }
};

}  // namespace

TEST_F(RenderPrefabPartsTest, NodesGetRenderersMaterialsEffectsAndLights) {
    SceneObject* root = Build(R"(
      root {
        name: "hero"
        mesh { primitive: CAPSULE }
        material { r: 0.5 g: 0.25 b: 1 floats { name: "_clip" value: 0.5 } }
        children { name: "gauge" mesh { primitive: QUAD size { x: 2 y: 0.5 z: 1 } castShadows: false } }
        children { name: "sparks" particles { rate: 40 burst: 6 r: 1 g: 0.8 b: 0.2 } }
        children { name: "tail" trail { time: 0.4 width: 0.1 } }
        children { name: "sun" light { intensity: 0.8 } }
        children { name: "empty" mesh { primitive: NONE } }
      })");
    auto* body = root->GetComponent<MeshRenderer>();
    ASSERT_TRUE(body);
    // Without a size in the record the node gets the shared unit primitive itself, so the pointers
    // are equal.
    EXPECT_EQ(body->mesh(), Mesh::Primitive(PrimitiveType::Capsule));
    ASSERT_TRUE(body->sharedMaterial());
    // The record gives no alpha, which must read as opaque.
    EXPECT_EQ(body->sharedMaterial()->color(), Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(body->sharedMaterial()->GetFloat("_clip"), 0.5f);

    auto* gauge = root->transform().Find("gauge")->gameObject().GetComponent<MeshRenderer>();
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->mesh(), Mesh::Primitive(PrimitiveType::Quad, {2, 0.5f, 1}));
    EXPECT_FALSE(gauge->castShadows());
    EXPECT_EQ(gauge->sharedMaterial(), nullptr);  // drawn with the default material

    auto* sparks = root->transform().Find("sparks")->gameObject().GetComponent<ParticleSystem>();
    ASSERT_TRUE(sparks);
    EXPECT_EQ(sparks->settings().rate, 40.0f);
    EXPECT_EQ(sparks->settings().burst, 6);
    EXPECT_EQ(sparks->settings().lifetime, 0.5f);  // record default
    EXPECT_EQ(sparks->settings().color, Color(1, 0.8f, 0.2f, 1));

    auto* tail = root->transform().Find("tail")->gameObject().GetComponent<TrailRenderer>();
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->timeSeconds(), 0.4f);
    EXPECT_EQ(tail->width(), 0.1f);

    // The sun is the only light in the world, so it must be the main one.
    EXPECT_EQ(Light::Main(), root->transform().Find("sun")->gameObject().GetComponent<Light>());
    EXPECT_EQ(Light::Main()->intensity(), 0.8f);
    // NONE leaves the node without a renderer, although it has a mesh record.
    EXPECT_EQ(root->transform().Find("empty")->gameObject().GetComponent<MeshRenderer>(), nullptr);
}

TEST_F(RenderPrefabPartsTest, MissingPictureIsLoggedOnceAndDrawnAsThePlaceholder) {
    // The capture has to exist before the first Build, which is where the message is expected.
    LogCapture log;
    const char* text = R"(root { name: "crate" mesh { primitive: BOX } material { texture: "crate_wood" } })";
    SceneObject* a = Build(text);
    // The second instance asks for the same missing picture and must get the same placeholder
    // without a second message.
    SceneObject* b = Build(text);
    auto tex = a->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture();
    EXPECT_EQ(tex, Image::Placeholder());
    EXPECT_EQ(b->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture(), tex);
    EXPECT_EQ(log.Count("crate_wood.png"), 1);
}
