/*
 * Checks the bundles produced by the build rather than ones written by the test, so it needs that
 * build step to have run. One test looks at which names ended up in which bundle; the other
 * follows the starter entity to its prefab and on to a live scene object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntityData.pb.h"
#include "PrefabData.pb.h"
#include "engine/assets/AssetBundles.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

using namespace engine;

// Reads the bundles the build made from content/.
class ContentBundlesTest : public ::testing::Test {
protected:
    // GAME_STREAMING_ASSETS must be defined at compile time as the folder holding the built
    // bundles.
    void SetUp() override {
        AssetBundles::Reset();
        AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
    }
    // The World is reset too because one test instantiates a prefab into it.
    void TearDown() override {
        AssetBundles::Reset();
        World::Get().Reset();
    }
};

TEST_F(ContentBundlesTest, StarterAssetsAreInTheirBundles) {
    std::shared_ptr<const Bundle> res = AssetBundles::Get(AssetBundles::kResBundle);
    std::shared_ptr<const Bundle> config = AssetBundles::Get(AssetBundles::kConfigBundle);
    ASSERT_TRUE(res);
    ASSERT_TRUE(config);
    // Folders of the sources are gone; records and prefabs sit side by side by name.
    EXPECT_TRUE(res->Has("coretest_entity.bytes"));
    EXPECT_TRUE(res->Has("coretest_cube.prefab"));
    // Checked in both directions, so an asset packed into both bundles would fail as well.
    EXPECT_FALSE(res->Has("CoreTestConfig.bytes"));
    EXPECT_TRUE(config->Has("CoreTestConfig.bytes"));
    EXPECT_FALSE(config->Has("coretest_entity.bytes"));
    for (const std::string& name : res->Names()) EXPECT_EQ(name.find('/'), std::string::npos) << name;
    // The text sources must have been converted; a .txtpb name here means one was packed as it
    // was.
    for (const std::string& name : res->Names()) EXPECT_EQ(name.find(".txtpb"), std::string::npos) << name;
}

TEST_F(ContentBundlesTest, StarterEntityAndPrefabDecode) {
    LogCapture log;
    auto ed = AssetBundles::LoadRecord<rec::EntityData>("res", "coretest_entity.bytes");
    ASSERT_TRUE(ed);
    EXPECT_EQ(ed->packname(), "actor");
    EXPECT_EQ(ed->resname(), "coretest_cube");
    ASSERT_EQ(ed->comdatas_size(), 3);
    // Each key has to match the subtype its record holds: 4, 12 and 13 go with actor attributes,
    // life attributes and entity group.
    EXPECT_EQ(ed->comdatas(0).key(), 4);
    EXPECT_TRUE(ed->comdatas(0).value().has_actorattributedata());
    EXPECT_EQ(ed->comdatas(1).key(), 12);
    EXPECT_TRUE(ed->comdatas(1).value().has_lifeattributedata());
    EXPECT_EQ(ed->comdatas(2).key(), 13);
    EXPECT_TRUE(ed->comdatas(2).value().has_entitygroupdata());

    // The entity names its prefab without an extension, so "coretest_cube" becomes
    // "coretest_cube.prefab".
    auto prefab = AssetBundles::LoadRecord<rec::PrefabData>("res", ed->resname() + ".prefab");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->root().mesh().primitive(), rec::MeshPart::BOX);
    SceneObject* cube = PrefabInstantiator::Instantiate(*prefab, {0, 1, 0}, Quaternion::identity());
    ASSERT_TRUE(cube);
    EXPECT_EQ(cube->name(), "coretest_cube");

    EXPECT_TRUE(AssetBundles::LoadRecord<rec::EntityData>("_config", "CoreTestConfig.bytes"));
    EXPECT_TRUE(log.Lines().empty());
    // Three records were loaded from two bundles, so res was opened once and reused.
    EXPECT_EQ(AssetBundles::OpenCount(), 2);
}
