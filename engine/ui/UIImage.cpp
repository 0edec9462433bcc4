/*
 * Turns a sprite and its settings into quads or a triangle fan in the mesh given to
 * OnPopulateMesh. Setters that change the look store the value and mark the vertices dirty; no
 * geometry is built there. OnPopulateMesh takes the target rectangle from DrawingRect and picks a
 * builder by type. AddSliced falls back to AddSimple without a sprite or a border, and AddFilled
 * hands radial fills to AddRadial.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIResources.h"

namespace engine {
namespace {
// The point where a ray from the centre of the square [-1, 1]^2 at the given angle leaves it.
Vector2 SquareEdge(float degrees) {
    float rad = degrees * Mathf::Deg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    // Dividing by the larger component puts that one on the square's edge: 30 degrees gives (0.87,
    // 0.5), which becomes (1, 0.58).
    float m = std::max(std::fabs(c), std::fabs(s));
    return {c / m, s / m};
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -45 stays -45 and needs a full turn added to become
    // 315.
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}
}  // namespace

void UIImage::SetSprite(std::shared_ptr<const Image> sprite) {
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    SetVerticesDirty();
}

void UIImage::SetSprite(std::string_view name) { SetSprite(UIResources::Sprite(name)); }

void UIImage::SetType(Type type) {
    m_type = type;
    SetVerticesDirty();
}

void UIImage::SetFillMethod(FillMethod method) {
    m_fillMethod = method;
    SetVerticesDirty();
}

void UIImage::SetFillAmount(float amount) {
    // Clamping before the comparison means that 1.5 on an already full image changes nothing.
    amount = Mathf::Clamp01(amount);
    if (amount == m_fillAmount) return;
    m_fillAmount = amount;
    SetVerticesDirty();
}

void UIImage::SetFillOrigin(int origin) {
    m_fillOrigin = origin;
    SetVerticesDirty();
}

void UIImage::SetFillClockwise(bool clockwise) {
    m_fillClockwise = clockwise;
    SetVerticesDirty();
}

void UIImage::SetPreserveAspect(bool on) {
    m_preserveAspect = on;
    SetVerticesDirty();
}

void UIImage::SetBorder(Border border) {
    m_border = border;
    SetVerticesDirty();
}

void UIImage::SetNativeSize() {
    if (!m_sprite) return;
    RectTransform& rt = rectTransform();
    // With both anchors at one point the parent's size adds nothing, so the size delta is the
    // whole size.
    rt.SetAnchors(rt.anchorMin(), rt.anchorMin());
    rt.SetSizeDelta({static_cast<float>(m_sprite->width), static_cast<float>(m_sprite->height)});
}

float UIImage::preferredWidth() const { return m_sprite ? static_cast<float>(m_sprite->width) : -1; }

float UIImage::preferredHeight() const { return m_sprite ? static_cast<float>(m_sprite->height) : -1; }

UIRect UIImage::DrawingRect() const {
    const RectTransform& rt = rectTransform();
    UIRect r = rt.rect();
    // Sliced images stretch by design and ignore the aspect. The height checks also keep the two
    // ratios below from dividing by zero.
    if (!m_preserveAspect || !m_sprite || m_type == Type::Sliced || m_sprite->height <= 0 || r.height <= 0) return r;
    float spriteRatio = static_cast<float>(m_sprite->width) / static_cast<float>(m_sprite->height);
    float rectRatio = r.width / r.height;
    Vector2 pivot = rt.pivot();
    // A 200 x 100 sprite in a 100 x 100 rectangle has ratio 2 against 1, so the height becomes 50.
    // The 50 left over is split by the pivot: at 0.5 the picture moves up by 25.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void UIImage::OnPopulateMesh(UIMesh& mesh) {
    UIRect r = DrawingRect();
    if (r.width <= 0 || r.height <= 0) return;
    switch (m_type) {
        case Type::Simple: AddSimple(mesh, r); break;
        case Type::Sliced: AddSliced(mesh, r); break;
        case Type::Filled: AddFilled(mesh, r); break;
    }
}

void UIImage::AddSimple(UIMesh& mesh, const UIRect& r) const {
    mesh.AddQuad({r.x, r.y}, {r.xMax(), r.yMax()}, color());
}

void UIImage::AddSliced(UIMesh& mesh, const UIRect& r) const {
    Border b = m_border;
    if (!m_sprite || (b.left <= 0 && b.right <= 0 && b.top <= 0 && b.bottom <= 0)) {
        AddSimple(mesh, r);
        return;
    }
    float sw = static_cast<float>(m_sprite->width), sh = static_cast<float>(m_sprite->height);
    // Borders wider than the rectangle shrink together so the slices never overlap.
    Border d = b;
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the middle
    // column vanishes.
    if (d.left + d.right > r.width && d.left + d.right > 0) {
        float k = r.width / (d.left + d.right);
        d.left *= k;
        d.right *= k;
    }
    if (d.bottom + d.top > r.height && d.bottom + d.top > 0) {
        float k = r.height / (d.bottom + d.top);
        d.bottom *= k;
        d.top *= k;
    }
    float xs[4] = {r.x, r.x + d.left, r.xMax() - d.right, r.xMax()};
    float ys[4] = {r.y, r.y + d.bottom, r.yMax() - d.top, r.yMax()};
    // Texture cuts use the unshrunk borders, so a squeezed slice still shows its whole part of the
    // sprite. A left border of 16 on a sprite 64 wide cuts at 0.25.
    float us[4] = {0, b.left / sw, 1 - b.right / sw, 1};
    float vs[4] = {0, b.bottom / sh, 1 - b.top / sh, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Columns or rows without size, such as those of a zero border, add no quad.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, color(), {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
        }
}

void UIImage::AddFilled(UIMesh& mesh, const UIRect& r) const {
    float f = m_fillAmount;
    if (f <= 0) return;
    if (m_fillMethod == FillMethod::Radial360) {
        AddRadial(mesh, r);
        return;
    }
    Vector2 min{r.x, r.y}, max{r.xMax(), r.yMax()};
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    if (m_fillMethod == FillMethod::Horizontal) {
        // Rectangle and texture are cut by the same fraction, so the picture is revealed, not
        // squeezed. At f = 0.25 from the right, a width of 100 keeps its last 25 units and u runs
        // from 0.75 to 1.
        if (m_fillOrigin == 1) {
            min.x = max.x - r.width * f;
            uvMin.x = 1 - f;
        } else {
            max.x = min.x + r.width * f;
            uvMax.x = f;
        }
    } else {
        if (m_fillOrigin == 1) {
            min.y = max.y - r.height * f;
            uvMin.y = 1 - f;
        } else {
            max.y = min.y + r.height * f;
            uvMax.y = f;
        }
    }
    mesh.AddQuad(min, max, color(), uvMin, uvMax);
}

void UIImage::AddRadial(UIMesh& mesh, const UIRect& r) const {
    // Worked in the square [-1, 1]^2 that maps onto the rectangle, so a quarter fill always ends
    // on a corner. The filled part is a fan around the centre: the edge point at the start angle,
    // every corner swept past, and the edge point at the end angle.
    static constexpr float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[std::clamp(m_fillOrigin, 0, 3)];
    float sweep = m_fillAmount * 360.0f;
    // Angles grow counterclockwise because y points up, so a clockwise sweep subtracts.
    float dir = m_fillClockwise ? -1.0f : 1.0f;
    std::vector<std::pair<float, Vector2>> points;
    points.push_back({0, SquareEdge(start)});
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        float d = Wrap360(dir > 0 ? corner - start : start - corner);
        // The key is the distance swept from the start. A clockwise quarter from the bottom (270)
        // has sweep 90: the corner at 225 lies at 45 and is kept, the one at 135 lies at 135 and
        // is not. The strict bounds leave out corners that coincide with the start or end point.
        if (d > 0 && d < sweep) points.push_back({d, SquareEdge(corner)});
    }
    points.push_back({sweep, SquareEdge(start + dir * sweep)});
    // Corners were added in angle order, not sweep order; the fan needs them in the order they are
    // passed.
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto add = [&](Vector2 q) {
        // Maps -1..1 to 0..1, which serves both as texture coordinate and as the fraction across
        // the rectangle.
        Vector2 uv{(q.x + 1) * 0.5f, (q.y + 1) * 0.5f};
        return mesh.AddVertex({r.x + uv.x * r.width, r.y + uv.y * r.height}, color(), uv);
    };
    uint32_t centre = add({0, 0});
    uint32_t prev = add(points[0].second);
    for (size_t i = 1; i < points.size(); ++i) {
        uint32_t next = add(points[i].second);
        mesh.AddTriangle(centre, prev, next);
        prev = next;
    }
}

}  // namespace engine
