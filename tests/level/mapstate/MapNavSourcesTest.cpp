// The navigation sources of a map's tree: tagged ground, module obstacles and collider boxes, in
// world or local space, and the tag's own source for each of its types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "level/mapstate/LevelMapComponents.h"
#include "level/mapstate/MapNavSettings.h"
#include "level/mapstate/MapNavSources.h"
#include "level/mapstate/NavScoursTag.h"

namespace game {
namespace {

using engine::NavMeshBuildSource;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// Each axis is checked on its own with an absolute tolerance of 1e-4, and since these are EXPECTs
// a mismatch reports every axis that is off. The label tells apart the many calls made within one
// test.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class MapNavSourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    // The world and the physics world are shared by the whole process, so they are reset both
    // before and after a test. Without this, objects or colliders left by one test could be found
    // by the next.
    static void Clean() {
        engine::World::Get().Reset();
        engine::PhysicsWorld::Get().Reset();
    }
    static engine::BoxCollider* Box(SceneObject& obj, Vector3 size, Vector3 center = {}) {
        auto* box = obj.AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetCenter(center);
        return box;
    }
    // The position is local to the parent, so nested calls add up their offsets. The tests rely on
    // this to place objects several levels deep.
    static SceneObject& Under(SceneObject& parent, const char* name, Vector3 localPos) {
        SceneObject* obj = SceneObject::CreateChild(name, parent.transform());
        obj->transform().SetLocalPosition(localPos);
        return *obj;
    }
};

TEST_F(MapNavSourcesTest, ATagGivesItsBoxOrMeshAsPlacedInTheWorld) {
    // Registration has to come before AddComponentByName below, which looks the tag up by its
    // name.
    RegisterLevelMapComponents();
    SceneObject* parent = SceneObject::Create("parent");
    // The moved and turned parent makes local and world values differ. Yaw 90 turns +z to +x and
    // +x to -z, so the child at local (1, 2, 3) stands at (13, 2, -1) in the world.
    parent->transform().SetPositionAndRotation({10, 0, 0}, Quaternion::Euler(0, 90, 0));
    SceneObject& obj = Under(*parent, "ground", {1, 2, 3});
    obj.transform().SetLocalScale({2, 1, 2});
    // The centre is off the object's origin, so a source placed at the origin would fail. Scaled
    // by (2, 1, 2) and turned, the offset (0, -0.1, 1) becomes (2, -0.1, 0), which puts the box at
    // (15, 1.9, -1).
    Box(obj, {4, 0.2f, 6}, {0, -0.1f, 1});
    auto* tag = dynamic_cast<NavScoursTag*>(obj.AddComponentByName("NavScoursTag"));
    ASSERT_NE(tag, nullptr) << "registered by name";
    tag->area = 3;

    auto box = tag->GetNavSource();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->shape, NavMeshBuildSource::Shape::Box);
    // Size and scale travel separately: the collider's size stays unscaled and the world scale is
    // given beside it. Multiplying the scale into the size as well would count it twice.
    ExpectNear(box->size, {4, 0.2f, 6}, "box size is the collider's");
    ExpectNear(box->position, obj.transform().TransformPoint({0, -0.1f, 1}), "at the collider centre");
    ExpectNear(box->scale, {2, 1, 2}, "with the world scale");
    EXPECT_LT(Quaternion::Angle(box->rotation, Quaternion::Euler(0, 90, 0)), 0.01f);
    EXPECT_EQ(box->area, 3);

    // The box collider is still on the object, so an empty result here shows that the mesh type
    // does not fall back to the box.
    tag->navSoursType = NavScoursTag::NavSoursType::Mesh;
    engine::LogCapture log;
    EXPECT_FALSE(tag->GetNavSource()) << "no mesh yet";
    EXPECT_TRUE(log.Contains("no mesh"));
    obj.AddComponent<engine::MeshRenderer>()->SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Quad));
    auto mesh = tag->GetNavSource();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->shape, NavMeshBuildSource::Shape::Mesh);
    // The counts are taken from a second copy of the same primitive. The six indices are the two
    // triangles of the quad.
    EXPECT_EQ(mesh->vertices.size(), engine::Mesh::Primitive(engine::PrimitiveType::Quad)->vertices().size());
    EXPECT_EQ(mesh->indices.size(), 6u);
    // A mesh source sits at the object's origin, unlike the box source, which sits at the
    // collider's centre.
    ExpectNear(mesh->position, obj.transform().position(), "at the object");

    SceneObject* bare = SceneObject::Create("bare");
    // Clearing the capture leaves just the message of the next call. The new tag's type is not
    // set, so this also checks that the default type is the box.
    log.Clear();
    EXPECT_FALSE(bare->AddComponent<NavScoursTag>()->GetNavSource());
    EXPECT_TRUE(log.Contains("no box collider"));
}

TEST_F(MapNavSourcesTest, TheTreeGivesGroundObstaclesAndColliderBoxesInOrder) {
    SceneObject* root = SceneObject::Create("maproot");
    root->transform().SetPosition({0, 0, 0});
    SceneObject& scene = Under(*root, "scene", {});
    SceneObject& module = Under(*root, "module", {});
    SceneObject& collider = Under(*root, "collider", {});

    // The tag lies two levels below the scene node, so ground is searched for deeper than direct
    // children. The offsets add up to (5.5, -0.1, 6.5).
    SceneObject& ground = Under(Under(scene, "item", {0.5f, 0, 0.5f}), "ground", {5, -0.1f, 6});
    Box(ground, {11, 0.2f, 13});
    ground.AddComponent<NavScoursTag>();
    SceneObject& block = Under(Under(module, "wall", {2.5f, 0, 6.5f}), "block", {0, 0.5f, 0});
    // The scale of 3 moves the box centre but is not reported in the source: y is 0.5 + 3 * 0.1 =
    // 0.8, while size stays (3, 1, 1) and scale (1, 1, 1).
    block.transform().SetLocalScale({3, 3, 3});
    block.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    Box(block, {3, 1, 1}, {0, 0.1f, 0});
    // Collider boxes: the top cell layer (local y + height / 2 - 0.5, nearest) against the start
    // layer 0 decides the area.
    struct ColliderCase {
        float y, height;
        int area;
    } colliderCases[] = {{0.5f, 1, 7}, {1.5f, 1, 1}, {0.5f, 2, 1}, {-1, 1, 7}};
    // The four top layers come to 0.5, 1.5, 1 and -1. The first has to count as layer 0, so the
    // half must not round up; it and -1 are not above the start layer and get the 7 passed below,
    // the other two get 1.
    for (const ColliderCase& c : colliderCases) Box(Under(collider, "box", {1, c.y, 2}), {1, c.height, 1});
    Under(collider, "no collider", {});
    Box(Under(Under(collider, "nested", {}), "deeper", {}), {1, 1, 1});  // only direct children count

    // Two stale entries are put in first, so a call that fails to clear the list would end with
    // eight sources instead of six.
    std::vector<NavMeshBuildSource> sources(2);
    MapNavSources::GetNavMesh(sources, {&scene.transform(), &module.transform(), &collider.transform()}, 0, true, true, 7);
    // Six is one ground, one module box and four collider boxes. The child without a collider and
    // the nested box add nothing. The checks below index by this order, so the size is asserted
    // first.
    ASSERT_EQ(sources.size(), 6u) << "cleared first";
    EXPECT_EQ(sources[0].area, MapNavSettings::kWalkableArea);
    ExpectNear(sources[0].position, {5.5f, -0.1f, 6.5f}, "ground");
    EXPECT_EQ(sources[1].area, MapNavSettings::kNotWalkableArea);
    ExpectNear(sources[1].size, {3, 1, 1}, "module box, unscaled");
    ExpectNear(sources[1].scale, {1, 1, 1}, "module box, unscaled");
    ExpectNear(sources[1].position, {2.5f, 0.8f, 6.5f}, "module box centre in the world");
    EXPECT_LT(Quaternion::Angle(sources[1].rotation, Quaternion::Euler(0, 90, 0)), 0.01f);
    for (size_t i = 0; i < std::size(colliderCases); ++i) {
        EXPECT_EQ(sources[2 + i].area, colliderCases[i].area) << "collider box " << i;
        ExpectNear(sources[2 + i].position, {1, colliderCases[i].y, 2}, "collider box");
    }

    // Null roots are skipped, so the module's block is the one source added. With both flags off
    // the list is kept and local values are used.
    MapNavSources::GetNavMesh(sources, {nullptr, &module.transform(), nullptr}, 0, false, false, 0);
    ASSERT_EQ(sources.size(), 7u) << "appended without clearing";
    // This is the block's own local position: neither the wall's offset nor the box centre of 0.1
    // is added. The block's yaw of 90 is left out too.
    ExpectNear(sources[6].position, {0, 0.5f, 0}, "local position of the collider object");
    EXPECT_EQ(sources[6].rotation, Quaternion::identity());
}

TEST_F(MapNavSourcesTest, ObstaclesCutTheGroundOutOfTheMesh) {
    // The ground's top is at y = -0.1 + 0.1 = 0. The obstacle stands on it and covers x and z from
    // 4 to 6.
    std::vector<NavMeshBuildSource> sources{
        NavMeshBuildSource::Box({5, -0.1f, 5}, {10, 0.2f, 10}),
        NavMeshBuildSource::Box({5, 0.5f, 5}, {2, 1, 2}, Quaternion::identity(), MapNavSettings::kNotWalkableArea)};
    auto data = engine::NavMeshBuilder::Build(sources, MapNavSettings::kBoundsCenter, MapNavSettings::kBoundsSize,
                                              MapNavSettings::Agent());
    EXPECT_TRUE(data->SamplePosition({2, 0, 2}, 0.3f));
    // The point is the obstacle's middle, 1 unit from its nearest edge, so a search radius of 0.3
    // cannot reach the ground around it.
    EXPECT_FALSE(data->SamplePosition({5, 0, 5}, 0.3f));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// This test has no fixture, so it resets the world itself at the start and at the end.
TEST(MapNavSourcesHolesTest, EachEmptyFloorCellBlocksItsPlaceUnderTheMapRoot) {
    engine::World::Get().Reset();
    SceneObject* root = SceneObject::Create("maproot");
    // The turned root shows that holes are placed through its transform: the first cell centre
    // (0.5, 0, 1.5) ends up at (11.5, 0, -0.5).
    root->transform().SetPositionAndRotation({10, 0, 0}, Quaternion::Euler(0, 90, 0));
    const int floors[] = {0, -1, 0, 0, 0, -1};  // 2 x 3 cells: (0, 1) and (1, 2) are empty
    std::vector<NavMeshBuildSource> sources(1);  // what was there stays first
    MapNavSources::AddFloorHoles(sources, FloorGrid::Build(2, 3, floors, "test"), root->transform());
    ASSERT_EQ(sources.size(), 3u);
    // The floor list runs along z first, so index 1 is cell (0, 1) and index 5 is cell (1, 2).
    // Adding half a cell gives the centres.
    const Vector3 cells[] = {{0.5f, 0, 1.5f}, {1.5f, 0, 2.5f}};
    for (int i = 0; i < 2; ++i) {
        // The extra 1 skips the source that was in the list before the call.
        const NavMeshBuildSource& s = sources[static_cast<size_t>(i) + 1];
        EXPECT_EQ(s.area, MapNavSettings::kNotWalkableArea);
        ExpectNear(s.position, root->transform().TransformPoint(cells[i]), "hole " + std::to_string(i));
        EXPECT_LT(Quaternion::Angle(s.rotation, root->transform().rotation()), 0.01f);
    }
    engine::World::Get().Reset();
}

}  // namespace
}  // namespace game
