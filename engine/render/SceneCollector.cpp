#include "engine/render/SceneCollector.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTargetView.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/ViewVolume.h"

namespace engine {

namespace {

std::shared_ptr<const Material> DefaultMaterial() {
    static auto m = std::make_shared<const Material>("Default");
    return m;
}

constexpr float kShadowLift = 0.05f;     // a mesh whose bottom is this close to the ground casts none
constexpr float kSteepestLight = -0.3f;  // a light flatter than this throws no ground shadows

// One material for every ground shadow; it takes the scene's shadow colour as it stands.
std::shared_ptr<const Material> ShadowMaterial() {
    static const auto m = std::make_shared<Material>("GroundShadow", "unlit");
    m->SetColor(RenderSettings::shadowColor);
    return m;
}

// The box around the positions of vertices from first on; a point at the origin when there are none.
void BoxAround(const std::vector<MeshVertex>& vertices, size_t first, Vector3& lo, Vector3& hi) {
    lo = hi = first < vertices.size() ? vertices[first].position : Vector3{};
    for (size_t i = first; i < vertices.size(); ++i) {
        const Vector3 p = vertices[i].position;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
}

// The box around a mesh's vertices in its own space, worked out once per mesh. Meshes never
// change once made; an entry whose mesh is gone is worked out again for whatever mesh now has
// its address.
struct LocalBox {
    std::weak_ptr<const Mesh> mesh;
    Vector3 lo, hi;
};

const LocalBox& BoxOf(const std::shared_ptr<const Mesh>& mesh) {
    static std::unordered_map<const Mesh*, LocalBox> boxes;
    LocalBox& box = boxes[mesh.get()];
    if (box.mesh.lock() == mesh) return box;
    box.mesh = mesh;
    BoxAround(mesh->vertices(), 0, box.lo, box.hi);
    return box;
}

// The lowest world height of the mesh's box under model.
float LowestY(const std::shared_ptr<const Mesh>& mesh, const Matrix4x4& model) {
    const LocalBox& box = BoxOf(mesh);
    const Vector3 lo = box.lo, hi = box.hi;
    const Vector3 c = (lo + hi) * 0.5f, e = (hi - lo) * 0.5f;
    const float y = model.m[1] * c.x + model.m[5] * c.y + model.m[9] * c.z + model.m[13];
    return y - (std::abs(model.m[1]) * e.x + std::abs(model.m[5]) * e.y + std::abs(model.m[9]) * e.z);
}

// Flattens world points onto the plane y = h along the light direction l (l.y < 0).
Matrix4x4 GroundProjection(Vector3 l, float h) {
    Matrix4x4 s = Matrix4x4::identity();
    const float kx = -l.x / l.y, kz = -l.z / l.y;
    s.m[4] = kx;   // x' = x + kx * (y - h)
    s.m[5] = 0;    // y' = h
    s.m[6] = kz;   // z' = z + kz * (y - h)
    s.m[12] = -kx * h;
    s.m[13] = h;
    s.m[14] = -kz * h;
    return s;
}

// How many pixels the mesh's radius covers on the frame's screen at its distance (0 when it is
// at or behind the camera, where no coarser cut applies).
float PixelRadius(const Mesh& mesh, const Matrix4x4& model, const RenderFrame& frame) {
    const float* m = model.m;
    float scale = 0;
    for (int col = 0; col < 3; ++col)
        scale = std::max(scale, m[col * 4] * m[col * 4] + m[col * 4 + 1] * m[col * 4 + 1] + m[col * 4 + 2] * m[col * 4 + 2]);
    const Vector3 centre{m[12], m[13], m[14]};
    float depth = frame.view(2, 0) * centre.x + frame.view(2, 1) * centre.y + frame.view(2, 2) * centre.z + frame.view(2, 3);
    if (depth <= 0) return 0;
    if (frame.projection(3, 3) != 0) depth = 1;  // orthographic: the size does not shrink with distance
    const float focal = frame.projection(1, 1) * 0.5f * static_cast<float>(frame.height);
    return mesh.radius() * std::sqrt(scale) * focal / depth;
}

// Whether a mesh of this radius around its origin lies wholly out of view under model.
bool MeshOutOfView(float meshRadius, const Matrix4x4& model, const ViewVolume& volume) {
    return volume.Outside({model.m[12], model.m[13], model.m[14]}, ViewVolume::BoundingRadius(meshRadius, model));
}

// Whether every vertex of g from first on lies out of view: the ball around their box misses
// the volume.
bool OutOfView(const EffectGeometry& g, size_t first, const ViewVolume& volume) {
    if (first >= g.vertices.size()) return true;
    Vector3 lo, hi;
    BoxAround(g.vertices, first, lo, hi);
    return volume.Outside((lo + hi) * 0.5f, (hi - lo).magnitude() * 0.5f);
}

// Whether the material shows a mesh in one flat colour: unlit and without a picture (the flash,
// when there is one, is laid evenly over it too).
bool FlatColoured(const Material& m) { return m.shader() == "unlit" && !m.mainTexture(); }

// The scale of a model that only turns and scales evenly (no stretch, shear or mirror); 0 otherwise.
float EvenScale(const Matrix4x4& model) {
    const float* m = model.m;
    const Vector3 c0{m[0], m[1], m[2]}, c1{m[4], m[5], m[6]}, c2{m[8], m[9], m[10]};
    const float a = c0.sqrMagnitude(), tolerance = 1e-4f * a;
    const bool even = std::abs(c1.sqrMagnitude() - a) <= tolerance && std::abs(c2.sqrMagnitude() - a) <= tolerance &&
                      std::abs(Vector3::Dot(c0, c1)) <= tolerance && std::abs(Vector3::Dot(c0, c2)) <= tolerance &&
                      std::abs(Vector3::Dot(c1, c2)) <= tolerance && Vector3::Dot(Vector3::Cross(c0, c1), c2) > 0;
    return even && a > 0 ? std::sqrt(a) : 0;
}

// A model that turns a disc facing +y to face the frame's eye (or straight back along the view of
// an orthographic camera) and puts it where the front of a sphere of the given radius around the
// model's origin stands, so that it hides what the sphere's front would; seen in perspective it
// shrinks by as much as it came nearer, keeping the sphere's outline. False when the eye is too
// close to the sphere for that.
bool FacingTheEye(const Matrix4x4& model, float scale, float radius, const RenderFrame& frame, Matrix4x4& out) {
    Vector3 centre{model.m[12], model.m[13], model.m[14]};
    const Vector3 back = Vector3{-frame.view(2, 0), -frame.view(2, 1), -frame.view(2, 2)}.normalized();
    Vector3 n = back;
    if (frame.projection(3, 3) == 0) {
        const Vector3 toEye = frame.cameraPosition - centre;
        const float distance = toEye.magnitude();
        if (distance <= 2 * radius) return false;
        n = toEye / distance;
        scale *= (distance - radius) / distance;
    }
    centre += n * radius;
    const Vector3 side = std::abs(n.y) < 0.9f ? Vector3::up() : Vector3::right();
    const Vector3 b = Vector3::Cross(side, n).normalized(), a = Vector3::Cross(n, b);
    out = Matrix4x4::identity();
    const Vector3 axes[3] = {a * scale, n * scale, b * scale};
    for (int col = 0; col < 3; ++col) {
        out.m[col * 4] = axes[col].x;
        out.m[col * 4 + 1] = axes[col].y;
        out.m[col * 4 + 2] = axes[col].z;
    }
    out.m[12] = centre.x;
    out.m[13] = centre.y;
    out.m[14] = centre.z;
    return true;
}

// A flat-coloured sphere shows only its outline: it is drawn as the disc of its cut, facing the eye.
void DrawSpheresAsDiscs(MeshDraw& d, const RenderFrame& frame) {
    std::shared_ptr<const Mesh> disc = d.mesh->outlineDisc();
    if (!disc || !FlatColoured(*d.material)) return;
    const float scale = EvenScale(d.model);
    Matrix4x4 facing;
    if (scale <= 0 || !FacingTheEye(d.model, scale, d.mesh->radius() * scale, frame, facing)) return;
    d.model = facing;
    d.mesh = std::move(disc);
}

}  // namespace

int SceneCollector::Frames::IndexFor(const Transform& t) const {
    size_t f = 0;
    if (RenderTargetView::StageCount() > 0) {
        const Transform& top = *t.root();
        if (top.gameObject().tag() == RenderTargetView::kStageTag) {
            size_t i = 0;
            while (i < stages.size() && stages[i] != &top) ++i;
            if (i == stages.size()) return -1;  // its view is hidden
            f = i + 1;
        }
    }
    return frames[f]->hasCamera ? static_cast<int>(f) : -1;
}

void SceneCollector::ReadCamera(const Camera& camera, RenderFrame& frame) {
    frame.hasCamera = true;
    frame.view = camera.worldToCameraMatrix();
    frame.projection = camera.projectionMatrix();
    frame.cameraPosition = camera.transform().position();
}

RenderFrame SceneCollector::Collect(int width, int height) {
    RenderFrame frame;
    frame.width = width;
    frame.height = height;
    frame.clearColor = RenderSettings::clearColor;
    frame.ambient = RenderSettings::ambientLight;
    if (Light* light = Light::Main()) {
        frame.lightDirection = light->transform().forward().normalized();
        Color c = light->color();
        float i = light->intensity();
        frame.lightColor = {c.r * i, c.g * i, c.b * i, 1};
    }
    if (Camera* camera = Camera::main()) ReadCamera(*camera, frame);
    Frames frames;
    frames.stages = AddTargets(frame);
    frames.frames.push_back(&frame);
    for (RenderFrame& t : frame.targets) frames.frames.push_back(&t);
    for (const RenderFrame* f : frames.frames) frames.volumes.emplace_back(f->projection * f->view);
    AddMeshes(frames);
    AddEffects(frames);
    return frame;
}

std::vector<const Transform*> SceneCollector::AddTargets(RenderFrame& main) {
    std::vector<const Transform*> stages;
    for (RenderTargetView* v : RenderTargetView::ActiveViews()) {
        const Camera* camera = v->camera();
        const RenderTexture* texture = v->texture();
        if (!camera || !texture) continue;
        RenderFrame& t = main.targets.emplace_back();
        t.width = texture->width();
        t.height = texture->height();
        t.target = texture->image();
        t.clearColor = v->clearColor;
        t.lightDirection = v->lightDirection.normalized();
        t.lightColor = v->lightColor;
        t.ambient = v->ambient;
        // A disabled camera keeps the picture clear rather than showing a stale view.
        if (camera->isActiveAndEnabled()) ReadCamera(*camera, t);
        stages.push_back(&v->stage()->transform());
    }
    return stages;
}

void SceneCollector::AddGroundShadow(const MeshDraw& d, float pixels, const RenderFrame& frame, const ViewVolume& volume,
                                     std::vector<MeshDraw>& shadows) {
    const Vector3 l = frame.lightDirection;
    const float h = RenderSettings::shadowPlaneHeight;
    if (l.y > kSteepestLight || LowestY(d.mesh, d.model) < h + kShadowLift) return;
    MeshDraw s;
    // A faint flat blob: its outline may stray twice as far as the caster's before it shows.
    s.mesh = pixels > 0 ? d.mesh->ForPixelRadius(d.mesh, pixels * 0.5f) : d.mesh;
    s.material = ShadowMaterial();
    s.model = GroundProjection(l, h) * d.model;
    // A caster out of view may still throw its shadow into it, and the other way round.
    if (MeshOutOfView(d.mesh->radius(), s.model, volume)) return;
    s.transparent = true;
    // Flat on the ground in one colour: their order among themselves changes nothing, so they
    // need no sorting and batch like opaque draws.
    s.anyOrder = true;
    shadows.push_back(std::move(s));
}

void SceneCollector::AddMeshes(const Frames& frames) {
    const bool shadows = Platform::QualityLevel() >= RenderSettings::kShadowQuality && frames.frames[0]->hasCamera;
    std::vector<std::vector<std::pair<float, MeshDraw>>> blended(frames.frames.size());
    std::vector<MeshDraw> shadowDraws;  // the main frame's; under everything else that blends
    for (MeshRenderer* r : MeshRenderer::ActiveRenderers()) {
        if (!r->mesh() || r->mesh()->indices().empty()) continue;
        const int i = frames.IndexFor(r->transform());
        if (i < 0) continue;
        RenderFrame& frame = *frames.frames[static_cast<size_t>(i)];
        MeshDraw d;
        d.material = r->sharedMaterial() ? std::shared_ptr<const Material>(r->sharedMaterial()) : DefaultMaterial();
        d.model = rmath::LocalToWorld(r->transform());
        const std::shared_ptr<const Mesh>& mesh = r->mesh();
        const float pixels = PixelRadius(*mesh, d.model, frame);
        d.mesh = pixels > 0 ? mesh->ForPixelRadius(mesh, pixels) : mesh;
        d.transparent = d.material->color().a < 1;
        const ViewVolume& volume = frames.volumes[static_cast<size_t>(i)];
        if (i == 0 && shadows && r->castShadows()) AddGroundShadow(d, pixels, frame, volume, shadowDraws);
        if (MeshOutOfView(mesh->radius(), d.model, volume)) continue;
        DrawSpheresAsDiscs(d, frame);
        if (!d.transparent) {
            frame.meshes.push_back(std::move(d));
            continue;
        }
        Vector3 centre{d.model.m[12], d.model.m[13], d.model.m[14]};
        blended[static_cast<size_t>(i)].emplace_back((centre - frame.cameraPosition).sqrMagnitude(), std::move(d));
    }
    for (MeshDraw& s : shadowDraws) frames.frames[0]->meshes.push_back(std::move(s));
    for (size_t i = 0; i < blended.size(); ++i) {
        auto& list = blended[i];
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (auto& b : list) frames.frames[i]->meshes.push_back(std::move(b.second));
    }
}

void SceneCollector::AddEffects(const Frames& frames) {
    // Each system and trail builds onto its frame's last geometry when that has the same picture,
    // as the backend would merge them anyway, and takes back what it built if all of it lies out
    // of view.
    auto build = [&frames](int i, const std::shared_ptr<const Image>& texture, const auto& buildInto) {
        const auto f = static_cast<size_t>(i);
        std::vector<EffectGeometry>& effects = frames.frames[f]->effects;
        if (effects.empty() || effects.back().texture != texture) effects.emplace_back().texture = texture;
        EffectGeometry& g = effects.back();
        const size_t vertices = g.vertices.size(), indices = g.indices.size();
        buildInto(g);
        if (OutOfView(g, vertices, frames.volumes[f])) {
            g.vertices.resize(vertices);
            g.indices.resize(indices);
        }
        if (g.indices.empty()) effects.pop_back();
    };
    for (ParticleSystem* ps : ParticleSystem::ActiveSystems()) {
        if (ps->particleCount() == 0) continue;
        const int i = frames.IndexFor(ps->transform());
        if (i < 0) continue;
        const RenderFrame& frame = *frames.frames[static_cast<size_t>(i)];
        // The view's first two rows are the camera's right and up in world space.
        const Vector3 right = Vector3{frame.view(0, 0), frame.view(0, 1), frame.view(0, 2)}.normalized();
        const Vector3 up = Vector3{frame.view(1, 0), frame.view(1, 1), frame.view(1, 2)}.normalized();
        build(i, ps->texture(), [&](EffectGeometry& g) { ps->BuildGeometry(right, up, g); });
    }
    if (Platform::QualityLevel() < RenderSettings::kTrailQuality) return;
    for (TrailRenderer* t : TrailRenderer::ActiveTrails()) {
        const int i = frames.IndexFor(t->transform());
        if (i < 0) continue;
        const Vector3 eye = frames.frames[static_cast<size_t>(i)]->cameraPosition;
        build(i, nullptr, [&](EffectGeometry& g) { t->BuildGeometry(eye, g); });
    }
}

RenderStats SceneCollector::Count(const RenderFrame& frame) {
    RenderStats s;
    auto countWorld = [&s](const RenderFrame& f) {
        for (const MeshDraw& d : f.meshes) {
            ++s.meshDraws;
            s.meshTriangles += d.mesh->triangleCount();
        }
        for (const EffectGeometry& g : f.effects) s.effectTriangles += static_cast<int>(g.indices.size() / 3);
    };
    countWorld(frame);
    for (const RenderFrame& t : frame.targets) countWorld(t);
    s.targetPasses = static_cast<int>(frame.targets.size());
    if (frame.canvas)
        for (const UIDrawBatch& b : frame.canvas->batches) {
            ++s.canvasBatches;
            s.canvasTriangles += static_cast<int>(b.triangles.size() / 3);
        }
    return s;
}

}  // namespace engine
