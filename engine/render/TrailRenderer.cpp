/*
 * Keeps a list of ageing points behind the object and turns it into a ribbon of triangles on
 * request. Advance changes the list, once per LateUpdate while frames are drawn; BuildGeometry
 * only reads it. Enabling and disabling add and remove the trail from the list that ActiveTrails
 * returns.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/object/SceneObject.h"
#include "engine/render/ActiveList.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void TrailRenderer::Advance(float seconds) {
    for (Point& p : m_points) p.age += std::max(seconds, 0.0f);
    // Expiry comes before dropping, so an emitting object at rest gets a new point once its last
    // one has expired.
    std::erase_if(m_points, [this](const Point& p) { return p.age >= m_time; });
    if (!m_emitting) return;
    Vector3 here = transform().position();
    if (m_points.empty() || Vector3::Distance(m_points.back().position, here) >= m_minDistance)
        m_points.push_back({here, 0});
}

void TrailRenderer::BuildGeometry(Vector3 cameraPosition, EffectGeometry& out) const {
    std::vector<Point> line = m_points;
    if (m_emitting && isActiveAndEnabled()) line.push_back({transform().position(), 0});
    if (line.size() < 2 || m_time <= 0) return;
    // The buffer may already hold other geometry, so indices must start after it.
    auto base = static_cast<uint32_t>(out.vertices.size());
    for (size_t i = 0; i < line.size(); ++i) {
        // An end point has one neighbour and stands in for the missing one itself.
        Vector3 prev = line[i > 0 ? i - 1 : i].position, next = line[i + 1 < line.size() ? i + 1 : i].position;
        Vector3 along = next - prev;
        Vector3 side = Vector3::Cross(along, cameraPosition - line[i].position).normalized();
        // At age 0.15 of 0.3 seconds life is 0.5: a 0.2 wide ribbon is 0.1 wide there, at half its
        // alpha.
        float life = std::clamp(1 - line[i].age / m_time, 0.0f, 1.0f);
        Vector3 half = side * (m_width * 0.5f * life);
        Color c = m_color;
        c.a *= life;
        float u = static_cast<float>(i) / static_cast<float>(line.size() - 1);
        out.vertices.push_back({line[i].position - half, {}, {u, 0}, c});
        out.vertices.push_back({line[i].position + half, {}, {u, 1}, c});
    }
    for (uint32_t i = 0; i + 1 < line.size(); ++i) {
        // Each point owns two vertices, so three points give two quads and 12 indices.
        uint32_t a = base + 2 * i;
        out.indices.insert(out.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
}

void TrailRenderer::OnEnable() { ActiveList<TrailRenderer>::Add(*this); }
void TrailRenderer::OnDisable() { ActiveList<TrailRenderer>::Remove(*this); }
void TrailRenderer::LateUpdate() {
    if (RenderSystem::Get().drawsFrames()) Advance(Time::deltaTime());
}
std::vector<TrailRenderer*> TrailRenderer::ActiveTrails() { return ActiveList<TrailRenderer>::Live(); }

}  // namespace engine
