/*
 * Drives the render system through whole frames and through Collect, and checks what would be
 * drawn, using backends that need no window. Frame tests read the stats afterwards, while Collect
 * tests look into the gathered meshes, effects, light and camera. World, render system, screen
 * size and quality level are shared by the whole process, so the fixture empties the world around
 * each test and stops the system after it. A test starts its backend first, then fills the world,
 * and needs a camera in it before any world pass is gathered.
 */
#include <gtest/gtest.h>

#include "engine/app/FrameDriver.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

class RenderSystemTest : public ::testing::Test {
protected:
    void SetUp() override { World::Get().Reset(); }
    void TearDown() override {
        // The sources set below capture locals of the test body by reference, and those are gone
        // by now, so the source is dropped before anything could ask it again.
        RenderSystem::Get().SetCanvasSource(nullptr);
        RenderSystem::Get().Stop();
        World::Get().Reset();
    }
};

// Counts frames, to show which backend the system drives.
struct CountingRenderer : NullRenderer {
    // Points at a counter in the test, so the count can still be read once Stop has ended the
    // renderer's work.
    int* draws;
    explicit CountingRenderer(int* d) : draws(d) {}
    const char* name() const override { return "counting"; }
    void Draw(const RenderFrame&) override { ++*draws; }
};

}  // namespace

// Follows the backend through its life: registered by name, started, driven by the frame driver,
// stopped, and then replaced by the null renderer when a name is unknown.
TEST_F(RenderSystemTest, BackendsArePickedByNameAndUnknownOnesFallBackToNull) {
    RenderSystem& rs = RenderSystem::Get();
    EXPECT_TRUE(rs.HasBackend("null"));
    EXPECT_TRUE(rs.HasBackend("gl"));
    int draws = 0;
    rs.RegisterBackend("counting", [&] { return std::make_unique<CountingRenderer>(&draws); });
    ASSERT_TRUE(rs.Start("counting", 750, 1334));
    EXPECT_STREQ(rs.renderer()->name(), "counting");
    // Nothing here calls Draw directly: the frame driver's render phase reaches the started
    // backend, one draw per frame.
    FrameDriver::Get().Frame(1.0f / 60);
    FrameDriver::Get().Frame(1.0f / 60);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(rs.stats().frames, 2);

    rs.Stop();
    FrameDriver::Get().Frame(1.0f / 60);
    EXPECT_EQ(draws, 2);  // stopped: the render phase no longer draws

    LogCapture log;
    // Start reports the failure, yet still leaves a usable renderer in place, so callers that
    // ignore the result don't meet a null one.
    EXPECT_FALSE(rs.Start("vulkan", 750, 1334));
    EXPECT_TRUE(log.Contains("no renderer named 'vulkan'"));
    EXPECT_STREQ(rs.renderer()->name(), "null");
    EXPECT_FALSE(rs.Screenshot("/tmp/never.png"));
    EXPECT_TRUE(log.Contains("null renderer draws no pixels"));
}

// The source is a callback, asked once per frame, that returns a pointer. The list it points to
// must therefore outlive the frames that draw it.
TEST_F(RenderSystemTest, CanvasComesFromItsSourceEachFrame) {
    RenderSystem& rs = RenderSystem::Get();
    rs.Start("null", 750, 1334);
    UIDrawList list;
    list.batches.resize(2);
    // These are vertices, three to a triangle: 6 + 3 = 9 vertices over the two batches make the 3
    // canvas triangles expected below.
    list.batches[0].triangles.resize(6);
    list.batches[1].triangles.resize(3);
    int asked = 0;
    rs.SetCanvasSource([&] {
        ++asked;
        return &list;
    });
    FrameDriver::Get().Frame(1.0f / 60);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(rs.stats().canvasBatches, 2);
    EXPECT_EQ(rs.stats().canvasTriangles, 3);
    // A null list is a valid answer and means no canvas. The batch count drops from 2 to 0 because
    // it describes the last frame rather than a running total.
    rs.SetCanvasSource([] { return nullptr; });
    FrameDriver::Get().Frame(1.0f / 60);
    EXPECT_EQ(rs.stats().canvasBatches, 0);
}

// Headless runs draw nothing, so nothing is gathered for them: no canvas triangles, no meshes;
// the canvas is still laid out, since game logic reads where its widgets are.
TEST_F(RenderSystemTest, TheNoneBackendGathersNothingButLaysTheCanvasOut) {
    RenderSystem& rs = RenderSystem::Get();
    ASSERT_TRUE(rs.Start("none", 750, 1334));
    EXPECT_STREQ(rs.renderer()->name(), "none");
    int asked = 0;
    rs.SetCanvasSource([&]() -> const UIDrawList* {
        ++asked;
        return nullptr;
    });
    // A camera and a box with a mesh are present, so the zero mesh draws below can't be put down
    // to an empty world.
    SceneObject::Create("camera")->AddComponent<Camera>();
    SceneObject::Create("box")->AddComponent<MeshRenderer>()->SetMesh(Mesh::Primitive(PrimitiveType::Box));
    // A column laid out by its group: the second row only moves down once a layout ran.
    SceneObject* panel = SceneObject::Create("panel");
    panel->AddComponent<Canvas>();
    auto* column = SceneObject::Create("column")->AddComponent<RectTransform>();
    column->transform().SetParent(&panel->transform(), false);
    column->SetSizeDelta({100, 200});
    column->gameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform* rows[2];
    for (RectTransform*& row : rows) {
        row = SceneObject::Create("row")->AddComponent<RectTransform>();
        row->transform().SetParent(&column->transform(), false);
        row->SetSizeDelta({100, 50});
    }
    FrameDriver::Get().Frame(1.0f / 60);
    FrameDriver::Get().Frame(1.0f / 60);
    // The source was never asked, which shows that the canvas is skipped before its triangles are
    // built, though both frames are still counted.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(rs.stats().frames, 2);
    EXPECT_EQ(rs.stats().meshDraws, 0);
    // Both rows are 50 high and y grows upwards, so the first lies 50 above the second. Had no
    // layout run, both would sit at the same spot and the difference would be 0.
    EXPECT_NEAR(rows[0]->GetWorldRect().y - rows[1]->GetWorldRect().y, 50, 1e-3f);
}

// Six renderers are made and three must survive: the solid box and the two glass ones. The glass
// boxes are created near first, so creation order alone would fail the far to near check.
TEST_F(RenderSystemTest, WorldPassGathersActiveRenderersOpaqueFirstThenBlendedFarToNear) {
    RenderSystem& rs = RenderSystem::Get();
    rs.Start("null", 750, 1334);
    auto make = [](const char* name, Vector3 pos, float alpha) {
        auto* r = SceneObject::Create(name)->AddComponent<MeshRenderer>();
        r->SetMesh(Mesh::Primitive(PrimitiveType::Box));
        r->transform().SetPosition(pos);
        // An alpha below 1 is what puts a box among the blended draws.
        if (alpha < 1) r->material()->SetColor({1, 1, 1, alpha});
        return r;
    };
    make("solid", {0, 0, 5}, 1);
    MeshRenderer* nearGlass = make("near glass", {0, 0, 3}, 0.5f);
    MeshRenderer* farGlass = make("far glass", {0, 0, 9}, 0.5f);
    // Three ways to drop out: the component is disabled, its object is inactive, or it has no
    // mesh.
    make("off", {0, 0, 5}, 1)->SetEnabled(false);
    make("hidden", {0, 0, 5}, 1)->gameObject().SetActive(false);
    SceneObject::Create("no mesh")->AddComponent<MeshRenderer>();

    EXPECT_FALSE(rs.Collect().hasCamera);
    EXPECT_TRUE(rs.Collect().meshes.empty());  // no camera, no world pass

    SceneObject::Create("camera")->AddComponent<Camera>();
    auto* sun = SceneObject::Create("sun")->AddComponent<Light>();
    sun->transform().SetEulerAngles({90, 0, 0});  // shining straight down
    sun->SetIntensity(0.5f);
    RenderFrame f = rs.Collect();
    ASSERT_TRUE(f.hasCamera);
    // Exactly three also means that no shadow draw was added for the boxes, although there is now
    // a sun.
    ASSERT_EQ(f.meshes.size(), 3u);
    EXPECT_FALSE(f.meshes[0].transparent);
    // A draw carries no object name, so its material tells which box it is. This shows the order
    // only as long as the two glass boxes don't share one material.
    EXPECT_EQ(f.meshes[1].material, farGlass->sharedMaterial());
    EXPECT_EQ(f.meshes[2].material, nearGlass->sharedMaterial());
    // Light travels along the object's forward axis; a turn of 90 degrees about x takes +z to -y.
    EXPECT_NEAR(f.lightDirection.y, -1, 1e-5f);
    // Intensity scales red, green and blue of the white light, but leaves alpha at 1.
    EXPECT_EQ(f.lightColor, Color(0.5f, 0.5f, 0.5f, 1));

    auto* fx = SceneObject::Create("fx")->AddComponent<ParticleSystem>();
    fx->SetSettings({});
    fx->transform().SetPosition({0, 0, 5});  // in view
    FrameDriver::Get().Frame(1.0f / 60);
    fx->Emit(4);
    FrameDriver::Get().Frame(1.0f / 60);
    EXPECT_EQ(rs.stats().meshDraws, 3);
    // Three boxes of 12 triangles each.
    EXPECT_EQ(rs.stats().meshTriangles, 36);
    // Each particle is a quad of two triangles. The count is read back from the system, so the
    // check holds whatever the frame since Emit did to the particles.
    EXPECT_EQ(rs.stats().effectTriangles, 2 * fx->particleCount());
}

// Culling is checked on both sides of the edge: a box counts by its whole extent, particles by
// where they are. Collect is called without running a frame, so the particles have not moved from
// where they were emitted.
TEST_F(RenderSystemTest, WhatLiesWhollyOutOfViewIsLeftOutAndWhatTouchesItIsKept) {
    RenderSystem& rs = RenderSystem::Get();
    rs.Start("null", 750, 1334);
    // The aspect of 750 / 1334, about 0.56, sets the sideways reach of the view, and the positions
    // in the cases are chosen to fit it.
    Camera::SetScreenSize(750, 1334);
    // Each case: a camera at the origin looking along +z, a unit box that casts no shadow and a
    // few particles at one point. At z 5 the view reaches about 1.6 either side and 2.9 up and
    // down, so a box can straddle an edge its centre is past, and particles there are out of view.
    struct Case {
        const char* name;
        Vector3 at;
        // Differs from particlesDrawn in the straddling cases alone. At x 2 the box starts at 1.5,
        // inside the reach of 1.6, and at y 3.2 it starts at 2.7, inside 2.9, while the centres
        // lie outside.
        bool boxDrawn;
        bool particlesDrawn;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 5}, true, true},
        {"straddling the right edge", {2, 0, 5}, true, false},
        {"straddling the top edge", {0, 3.2f, 5}, true, false},
        {"beside the view", {6, 0, 5}, false, false},
        {"above the view", {0, 8, 5}, false, false},
        {"behind the camera", {0, 0, -5}, false, false},
        {"past the far plane", {0, 0, 1500}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the world between cases, otherwise boxes and particles of earlier ones would be
        // counted too. The camera goes with it and is made anew.
        World::Get().Reset();
        SceneObject::Create("camera")->AddComponent<Camera>();
        auto* r = SceneObject::Create(c.name)->AddComponent<MeshRenderer>();
        r->SetMesh(Mesh::Primitive(PrimitiveType::Box));
        r->transform().SetPosition(c.at);
        r->SetCastShadows(false);
        auto* fx = SceneObject::Create("fx")->AddComponent<ParticleSystem>();
        fx->SetSettings({});
        fx->transform().SetPosition(c.at);
        fx->Emit(3);
        const RenderFrame f = rs.Collect();
        EXPECT_EQ(f.meshes.size(), c.boxDrawn ? 1u : 0u);
        EXPECT_EQ(f.effects.size(), c.particlesDrawn ? 1u : 0u);
    }

    // Shadows are judged by where they fall: a camera 10 above the ground looks straight down
    // (it sees about 5.8 either way along z there) and the sun throws shadows one along +z for
    // every one of height.
    struct ShadowCase {
        const char* name;
        Vector3 caster;
        // Caster and shadow are separate draws, each judged by itself. A caster at height 20 and z
        // -20 throws its shadow to z 0, in view; one at height 8 and z 0 throws it to z 8, past
        // the 5.8 that is seen.
        size_t draws;
        bool shadowDrawn;
    };
    const ShadowCase shadowCases[] = {
        {"caster behind the camera, shadow right under it", {0, 20, -20}, 1, true},
        {"caster in view, shadow past the top edge", {0, 8, 0}, 1, false},
        {"caster and shadow in view", {0, 2, 0}, 2, true},
    };
    for (const ShadowCase& c : shadowCases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        auto* camera = SceneObject::Create("camera")->AddComponent<Camera>();
        camera->transform().SetPosition({0, 10, 0});
        camera->transform().SetEulerAngles({90, 0, 0});
        SceneObject::Create("sun")->AddComponent<Light>()->transform().SetEulerAngles({45, 0, 0});
        auto* r = SceneObject::Create("caster")->AddComponent<MeshRenderer>();
        r->SetMesh(Mesh::Primitive(PrimitiveType::Box));
        r->transform().SetPosition(c.caster);
        const RenderFrame f = rs.Collect();
        // Must stop the test on a mismatch, since back() on an empty list is undefined.
        ASSERT_EQ(f.meshes.size(), c.draws);
        // A shadow is blended and comes after the opaque caster, so the last draw tells whether
        // there is one.
        EXPECT_EQ(f.meshes.back().transparent, c.shadowDrawn);
    }
}

// Three particle systems and two trails must come out as two geometries. The system behind the
// camera is created between the two in view, so it also shows that a culled one doesn't split the
// row.
TEST_F(RenderSystemTest, EffectsOfOnePictureInARowShareOneGeometryAndThoseOutOfViewAddNothing) {
    RenderSystem& rs = RenderSystem::Get();
    rs.Start("null", 750, 1334);
    SceneObject::Create("camera")->AddComponent<Camera>();
    auto particles = [](Vector3 at, int count) {
        auto* fx = SceneObject::Create("fx")->AddComponent<ParticleSystem>();
        fx->SetSettings({});
        fx->transform().SetPosition(at);
        fx->Emit(count);
        return fx;
    };
    auto trail = [](Vector3 at) {
        auto* t = SceneObject::Create("trail")->AddComponent<TrailRenderer>();
        // Half a second is far longer than the two frames run below, so the dropped points are
        // still there when the trails are collected.
        t->SetTime(0.5f);
        t->SetMinVertexDistance(0.1f);
        t->transform().SetPosition(at);
        return t;
    };
    particles({0, 0, 5}, 2);
    particles({0, 0, -5}, 5);  // behind the camera
    particles({0.5f, 0, 5}, 3);
    TrailRenderer* seen = trail({0, 0, 5});
    TrailRenderer* behind = trail({0, 0, -5});
    FrameDriver::Get().Frame(1.0f / 60);
    // Moves both trails by 0.5, more than the least distance of 0.1, so the one behind the camera
    // has a strip too and only its position can keep it out.
    for (TrailRenderer* t : {seen, behind}) t->transform().SetPosition(t->transform().position() + Vector3{0.5f, 0, 0});
    FrameDriver::Get().Frame(1.0f / 60);

    const RenderFrame f = rs.Collect();
    ASSERT_EQ(f.effects.size(), 2u);
    const EffectGeometry& dots = f.effects[0];
    // Four vertices and six indices per particle, for 2 + 3 particles; the 5 behind the camera
    // would make it 10.
    EXPECT_EQ(dots.vertices.size(), 4u * 5);  // the two systems in view, one after the other
    EXPECT_EQ(dots.indices.size(), 6u * 5);
    const EffectGeometry& line = f.effects[1];
    EXPECT_EQ(line.texture, nullptr);
    // The trail in view alone: two vertices per dropped point and for its own position.
    EXPECT_EQ(line.vertices.size(), 2u * static_cast<size_t>(seen->positionCount() + 1));
    // When geometries are joined, the indices of the later ones must be shifted past the vertices
    // already there; this checks that none points beyond the end.
    for (const EffectGeometry* g : {&dots, &line})
        for (uint32_t i : g->indices) EXPECT_LT(i, g->vertices.size());
}

// Of the three boxes only the floating one can throw a shadow, so the count is 3 with shadows off,
// at quality 0, and 4 at the higher levels tried.
TEST_F(RenderSystemTest, GroundShadowsFollowThePictureQuality) {
    RenderSystem& rs = RenderSystem::Get();
    rs.Start("null", 750, 1334);
    SceneObject::Create("camera")->AddComponent<Camera>();
    SceneObject::Create("sun")->AddComponent<Light>()->transform().SetEulerAngles({50, 30, 0});
    auto make = [](const char* name, Vector3 pos, bool casts) {
        auto* r = SceneObject::Create(name)->AddComponent<MeshRenderer>();
        r->SetMesh(Mesh::Primitive(PrimitiveType::Box));
        r->transform().SetPosition(pos);
        r->SetCastShadows(casts);
        return r;
    };
    make("floating", {1, 2, 5}, true);
    make("standing", {0, 0.5f, 5}, true);  // its bottom is on the ground: nothing to throw
    make("no caster", {-1, 2, 5}, false);
    struct Case {
        int quality;
        size_t draws;
    };
    for (Case c : {Case{0, 3}, Case{1, 4}, Case{3, 4}}) {
        SCOPED_TRACE(c.quality);
        Platform::SetQualityLevel(c.quality);
        RenderFrame f = rs.Collect();
        ASSERT_EQ(f.meshes.size(), c.draws);
        if (c.draws == 3) continue;
        const MeshDraw& shadow = f.meshes.back();
        EXPECT_TRUE(shadow.transparent);
        EXPECT_EQ(shadow.material->color(), RenderSettings::shadowColor);
        // Every point of the caster lands on the ground plane, moved along the light.
        for (Vector3 corner : {Vector3{0.5f, 0.5f, 0.5f}, Vector3{-0.5f, -0.5f, 0.5f}}) {
            // The shadow's model matrix takes the box's own corners straight to the ground, so
            // placing the box and flattening it are both in this one matrix.
            const Vector3 ground = shadow.model.MultiplyPoint3x4(corner);
            EXPECT_NEAR(ground.y, RenderSettings::shadowPlaneHeight, 1e-4f);
            // The floating box is neither turned nor scaled, so adding its position gives the
            // corner's place in the world.
            const Vector3 along = ground - (corner + Vector3{1, 2, 5});
            // The cross product of parallel vectors is zero, so the corner moved along the light
            // and not sideways.
            EXPECT_NEAR(Vector3::Cross(along, f.lightDirection).magnitude(), 0, 1e-3f);
        }
    }
    // The level is process-wide and would otherwise stay at 3 for later tests.
    Platform::SetQualityLevel(2);
}

// A sphere in one flat colour shows only its outline, so it is drawn as its cut's disc turned to the
// eye, standing where the sphere's front is and shrunk by as much as it came nearer; shading, a
// picture or a stretch keep the sphere.
TEST_F(RenderSystemTest, FlatColouredSpheresAreDrawnAsDiscsFacingTheEye) {
    RenderSystem& rs = RenderSystem::Get();
    rs.Start("null", 750, 1334);
    Camera::SetScreenSize(750, 1334);
    struct Case {
        const char* name;
        const char* shader;
        bool picture;
        Vector3 scale;
        Vector3 turn;
        bool disc;
    };
    const Case cases[] = {
        {"unlit", "unlit", false, {1, 1, 1}, {}, true},
        {"unlit, turned and evenly scaled", "unlit", false, {2, 2, 2}, {30, 60, 0}, true},
        {"lit", "", false, {1, 1, 1}, {}, false},
        {"unlit with a picture", "unlit", true, {1, 1, 1}, {}, false},
        {"unlit, stretched", "unlit", false, {1, 2, 1}, {}, false},
    };
    // Off the view axis on purpose: a disc that merely faced -z, instead of the eye, would fail
    // the direction check.
    const Vector3 at{1, 0, 8};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        SceneObject::Create("camera")->AddComponent<Camera>();  // at the origin, looking along +z
        auto* r = SceneObject::Create(c.name)->AddComponent<MeshRenderer>();
        r->SetMesh(Mesh::Primitive(PrimitiveType::Sphere));
        r->SetCastShadows(false);
        r->material()->SetShader(c.shader);
        if (c.picture) r->material()->SetMainTexture(Image::White());
        r->transform().SetPosition(at);
        r->transform().SetLocalScale(c.scale);
        r->transform().SetEulerAngles(c.turn);
        const RenderFrame f = rs.Collect();
        ASSERT_EQ(f.meshes.size(), 1u);
        const MeshDraw& d = f.meshes[0];
        ASSERT_EQ(d.mesh->name(), c.disc ? "Disc" : "Sphere");
        if (!c.disc) continue;
        // The sphere mesh has radius 0.5 and the disc cases are evenly scaled, so x stands for all
        // axes. At scale 2 the radius is 1 and the distance about 8.06.
        const float radius = 0.5f * c.scale.x, distance = at.magnitude();
        const Vector3 toEye = (Vector3{} - at) / distance;
        // The matrix is stored by columns: elements 4 to 6 are where the local y axis goes, and 12
        // to 14 the position.
        const Vector3 up{d.model.m[4], d.model.m[5], d.model.m[6]};  // the disc's face
        // Keeps the size seen from the eye: the disc is nearer by the radius, so it shrinks in the
        // same ratio. At scale 2 that is 7.06 / 8.06, about 0.88, for an axis length of about
        // 1.75.
        const float shrink = (distance - radius) / distance;
        EXPECT_NEAR(Vector3::Dot(up.normalized(), toEye), 1, 1e-5f);
        EXPECT_NEAR(up.magnitude(), c.scale.x * shrink, 1e-5f);
        const Vector3 centre{d.model.m[12], d.model.m[13], d.model.m[14]};
        EXPECT_NEAR((centre - (at + toEye * radius)).magnitude(), 0, 1e-5f);
        // A negative determinant would mean a mirrored disc, whose winding flips so that it could
        // be culled as a back face.
        EXPECT_GT(rmath::Determinant3(d.model), 0);
        // The point of the swap is fewer triangles, here under a quarter of the sphere's.
        EXPECT_LT(d.mesh->triangleCount(), Mesh::Primitive(PrimitiveType::Sphere)->triangleCount() / 4);
    }
}
