#pragma once
// A ribbon behind a moving object: points are dropped where the object passes and fade and narrow
// over their lifetime; the newest end follows the object. Runs on scaled frame time. Where frames
// are not drawn (RenderSystem::drawsFrames) no points are dropped or aged.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/render/EffectGeometry.h"

namespace engine {

class TrailRenderer : public Component {
public:
    float timeSeconds() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds; }
    float width() const { return m_width; }
    void SetWidth(float w) { m_width = w; }
    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    float minVertexDistance() const { return m_minDistance; }
    void SetMinVertexDistance(float d) { m_minDistance = d; }
    bool emitting() const { return m_emitting; }
    void SetEmitting(bool e) { m_emitting = e; }

    void Clear() { m_points.clear(); }
    // Dropped points still alive (the object's own position is not counted).
    int positionCount() const { return static_cast<int>(m_points.size()); }

    // Ages the points by the given seconds and drops one at the object when it has moved far
    // enough (LateUpdate passes the frame time).
    void Advance(float seconds);
    // Appends the ribbon as a strip facing the camera at the given position.
    void BuildGeometry(Vector3 cameraPosition, EffectGeometry& out) const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    static std::vector<TrailRenderer*> ActiveTrails();

private:
    struct Point {
        Vector3 position;
        float age = 0;
    };
    float m_time = 0.3f;
    float m_width = 0.2f;
    Color m_color = Color::white();
    float m_minDistance = 0.1f;
    bool m_emitting = true;
    std::vector<Point> m_points;  // oldest first
};

}  // namespace engine
