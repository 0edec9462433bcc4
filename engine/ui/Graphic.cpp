/*
 * Keeps one filled mesh per graphic and hands it out until something it depends on changes. Both
 * GetMesh forms end in MeshFor, which compares the rectangle and scale with those of the last fill
 * and, on a mismatch, calls the virtual OnPopulateMesh.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
bool SameRect(const UIRect& a, const UIRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

void Graphic::Awake() { RectTransform::Of(gameObject()); }

void Graphic::SetColor(Color color) {
    if (color == m_color) return;
    m_color = color;
    m_dirty = true;
}

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return rectTransform().canvas(); }

bool Graphic::IsRaycastLocationValid(Vector2) const { return true; }

const UIMesh& Graphic::GetMesh() {
    Canvas* c = canvas();
    return GetMesh(c ? c->scaleFactor() : 1.0f);
}

const UIMesh& Graphic::GetMesh(float pixelsPerUnit) { return MeshFor(rectTransform().rect(), pixelsPerUnit); }

const UIMesh& Graphic::MeshFor(const UIRect& r, float pixelsPerUnit) {
    if (m_dirty || pixelsPerUnit != m_meshScale || !SameRect(r, m_meshRect)) {
        // Cleared before the fill, so a SetVerticesDirty made inside OnPopulateMesh survives and
        // causes another fill. The scale must also be stored first, because pixelsPerUnit() reads
        // it while the mesh is being filled.
        m_dirty = false;
        m_meshRect = r;
        m_meshScale = pixelsPerUnit;
        m_mesh.Clear();
        OnPopulateMesh(m_mesh);
    }
    return m_mesh;
}

void Graphic::OnPopulateMesh(UIMesh& mesh) {
    UIRect r = rectTransform().rect();
    mesh.AddQuad({r.x, r.y}, {r.xMax(), r.yMax()}, m_color);
}

}  // namespace engine
