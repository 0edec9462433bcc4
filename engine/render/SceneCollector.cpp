#include "engine/render/SceneCollector.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

std::shared_ptr<const Material> DefaultMaterial() {
    static auto m = std::make_shared<const Material>("Default");
    return m;
}

}  // namespace

bool SceneCollector::ReadCamera(RenderFrame& frame) {
    Camera* camera = Camera::main();
    if (!camera) return false;
    frame.view = camera->worldToCameraMatrix();
    frame.projection = camera->projectionMatrix();
    frame.cameraPosition = camera->transform().position();
    return true;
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
    frame.hasCamera = ReadCamera(frame);
    if (!frame.hasCamera) return frame;
    AddMeshes(frame);
    AddEffects(frame);
    return frame;
}

void SceneCollector::AddMeshes(RenderFrame& frame) {
    std::vector<std::pair<float, MeshDraw>> blended;
    for (MeshRenderer* r : MeshRenderer::ActiveRenderers()) {
        if (!r->mesh() || r->mesh()->indices().empty()) continue;
        MeshDraw d;
        d.mesh = r->mesh();
        d.material = r->sharedMaterial() ? std::shared_ptr<const Material>(r->sharedMaterial()) : DefaultMaterial();
        d.model = rmath::LocalToWorld(r->transform());
        d.transparent = d.material->color().a < 1;
        if (!d.transparent) {
            frame.meshes.push_back(std::move(d));
            continue;
        }
        Vector3 centre{d.model.m[12], d.model.m[13], d.model.m[14]};
        blended.emplace_back((centre - frame.cameraPosition).sqrMagnitude(), std::move(d));
    }
    std::stable_sort(blended.begin(), blended.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& b : blended) frame.meshes.push_back(std::move(b.second));
}

void SceneCollector::AddEffects(RenderFrame& frame) {
    // The view's first two rows are the camera's right and up in world space.
    Vector3 right{frame.view(0, 0), frame.view(0, 1), frame.view(0, 2)};
    Vector3 up{frame.view(1, 0), frame.view(1, 1), frame.view(1, 2)};
    for (ParticleSystem* ps : ParticleSystem::ActiveSystems()) {
        if (ps->particleCount() == 0) continue;
        EffectGeometry g;
        g.texture = ps->texture();
        ps->BuildGeometry(right.normalized(), up.normalized(), g);
        frame.effects.push_back(std::move(g));
    }
    for (TrailRenderer* t : TrailRenderer::ActiveTrails()) {
        EffectGeometry g;
        t->BuildGeometry(frame.cameraPosition, g);
        if (!g.indices.empty()) frame.effects.push_back(std::move(g));
    }
}

RenderStats SceneCollector::Count(const RenderFrame& frame) {
    RenderStats s;
    for (const MeshDraw& d : frame.meshes) {
        ++s.meshDraws;
        s.meshTriangles += d.mesh->triangleCount();
    }
    for (const EffectGeometry& g : frame.effects) s.effectTriangles += static_cast<int>(g.indices.size() / 3);
    if (frame.canvas)
        for (const UIDrawBatch& b : frame.canvas->batches) {
            ++s.canvasBatches;
            s.canvasTriangles += static_cast<int>(b.triangles.size() / 3);
        }
    return s;
}

}  // namespace engine
