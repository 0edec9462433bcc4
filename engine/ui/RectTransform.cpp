/*
 * Lays an anchored rectangle over a plain Transform. Only the local position is stored; m_ref is
 * the reference point it was last matched to, and the anchored position is the difference. When
 * the parent changes size, the next sync moves the local position along with the reference, so
 * even const readers may write to the Transform. Setters sync and pass the change down to the
 * children, while ToCanvas syncs the whole chain from the top before it multiplies the poses that
 * the corner, screen and hit-test methods rely on.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {
// The class is final, so the first live component of exactly that type, which GetComponent
// remembers rather than comparing every component's type again on each walk up the tree.
Canvas* CanvasOn(const SceneObject& obj) { return obj.GetComponent<Canvas>(); }
}  // namespace

// Adds the component when there is none, so asking for the rectangle of a plain object changes
// that object.
RectTransform& RectTransform::Of(SceneObject& obj) {
    if (RectTransform* rt = Find(obj)) return *rt;
    return *obj.AddComponent<RectTransform>();
}

// Gathers the first live component of each kind in list order. The count and the last id are
// stored beside them as a mark of the list they were taken from, and dead components still count
// in both.
const RectTransform::Parts& RectTransform::LookUpParts() const {
    const auto& list = gameObject().components();
    ObjectId last = list.empty() ? ObjectId{} : list.back()->GetId();
    m_parts = Parts{};
    m_parts.count = list.size();
    m_parts.last = last;
    for (const auto& c : list) {
        if (!c->IsAlive()) continue;
        Component* p = c.get();
        if (!m_parts.graphic)
            if (auto* g = CachedCast<Graphic>(p)) m_parts.graphic = Ref<Graphic>(g);
        if (!m_parts.layout)
            if (auto* l = CachedCast<LayoutGroup>(p)) m_parts.layout = Ref<LayoutGroup>(l);
        if (!m_parts.fitter)
            if (auto* f = CachedCast<ContentSizeFitter>(p)) m_parts.fitter = Ref<ContentSizeFitter>(f);
        if (!m_parts.group)
            if (auto* g = CachedCast<CanvasGroup>(p)) m_parts.group = Ref<CanvasGroup>(g);
        if (!m_parts.mask)
            if (auto* m = CachedCast<RectMask2D>(p)) m_parts.mask = Ref<RectMask2D>(m);
    }
    return m_parts;
}

// --- Reference point and the lazy follow-up of the local position ---

RectTransform::ParentFrame RectTransform::Parent() const {
    const Transform* p = transform().parent();
    // The same default frame that ToCanvas starts with above its chain; with different ids, Resync
    // would take the two for different parents.
    if (!p) return {};
    ParentFrame f;
    f.id = p->gameObject().GetId();
    // A parent without a rectangle counts as an empty one at its origin.
    if (const RectTransform* prt = Find(p->gameObject())) {
        f.size = prt->size();
        f.pivot = prt->m_pivot;
    }
    return f;
}

void RectTransform::Sync() const { SyncWith(Parent()); }

void RectTransform::Resync(const ParentFrame& parent, Vector2 ref) const {
    if (!m_refValid || !(parent.id == m_refParent)) {
        // First look, or a new parent: the local position is taken as it stands.
        m_ref = ref;
        m_refParent = parent.id;
        m_refValid = true;
        return;
    }
    // Moves by as much as the reference did, which keeps the anchored position. If the reference
    // goes from 50 to 80, a local x of 40 becomes 70, and both are 10 left of it.
    Transform& t = transform();
    Vector3 p = t.localPosition();
    t.SetLocalPosition({p.x + (ref.x - m_ref.x), p.y + (ref.y - m_ref.y), p.z});
    m_ref = ref;
}

// Measures this rectangle once and hands it to each child as its parent frame. An object without a
// rectangle ends the walk on its branch, since anything below it sees an empty parent whatever the
// size here.
void RectTransform::SyncChildren() const {
    ParentFrame me{size(), m_pivot, gameObject().GetId()};
    const auto& children = transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        const SceneObject& obj = children[i]->gameObject();
        if (!obj.IsAlive()) continue;
        const RectTransform* rt = Find(obj);
        if (!rt) continue;
        rt->SyncWith(me);
        // Only a child that stretches changes size with this one.
        if (rt->m_anchorMin.x != rt->m_anchorMax.x || rt->m_anchorMin.y != rt->m_anchorMax.y) rt->SyncChildren();
    }
}

// --- Setters ---

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, m_anchorMax); }

void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(m_anchorMin, anchor); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == m_anchorMin && max == m_anchorMax) return;
    // Settles the reference for the old anchors, so that the second Sync shifts the local position
    // by the change alone and anchoredPosition is kept. Without it, an element not yet looked at,
    // or just given a new parent, would adopt the new reference and not move.
    Sync();
    m_anchorMin = min;
    m_anchorMax = max;
    Sync();
    SyncChildren();
}

// The anchored position is kept, so the box itself moves: going from pivot x 0 to 0.5 with a size
// delta of 100 lowers offsetMin.x by 50. The children are synced because their parent frame
// includes this pivot.
void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == m_pivot) return;
    Sync();
    m_pivot = pivot;
    Sync();
    SyncChildren();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    Vector3 p = transform().localPosition();
    return {p.x - m_ref.x, p.y - m_ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Sync();
    Vector3 p = transform().localPosition();
    transform().SetLocalPosition({m_ref.x + position.x, m_ref.y + position.y, p.z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    Sync();
    transform().SetLocalPosition({m_ref.x + position.x, m_ref.y + position.y, position.z});
}

void RectTransform::SetSizeDelta(Vector2 size) {
    if (size == m_sizeDelta) return;
    m_sizeDelta = size;
    SyncChildren();
}

Vector2 RectTransform::offsetMin() const {
    Vector2 a = anchoredPosition();
    return {a.x - m_sizeDelta.x * m_pivot.x, a.y - m_sizeDelta.y * m_pivot.y};
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 a = anchoredPosition();
    Vector2 d = offset - offsetMin();
    SetSizeDelta(m_sizeDelta - d);
    SetAnchoredPosition({a.x + d.x * (1 - m_pivot.x), a.y + d.y * (1 - m_pivot.y)});
}

Vector2 RectTransform::offsetMax() const {
    Vector2 a = anchoredPosition();
    return {a.x + m_sizeDelta.x * (1 - m_pivot.x), a.y + m_sizeDelta.y * (1 - m_pivot.y)};
}

// The mirror of SetOffsetMin: the size grows by d, and the position takes the pivot's share of it,
// which holds the lower left corner still.
void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 a = anchoredPosition();
    Vector2 d = offset - offsetMax();
    SetSizeDelta(m_sizeDelta + d);
    SetAnchoredPosition({a.x + d.x * m_pivot.x, a.y + d.y * m_pivot.y});
}

// Solves for the delta that gives the wanted size now; a later parent resize still stretches it.
// In a parent 400 wide with anchors 0.25 and 0.75, a size of 300 needs 300 - 200 = 100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parent = Parent().size;
    Vector2 s = m_sizeDelta;
    if (axis == Axis::Horizontal)
        s.x = size - parent.x * (m_anchorMax.x - m_anchorMin.x);
    else
        s.y = size - parent.y * (m_anchorMax.y - m_anchorMin.y);
    SetSizeDelta(s);
}

Vector2 RectTransform::size() const {
    // With both anchors at one point the parent adds nothing (0 times its finite size), so the
    // chain above, which measuring the parent would climb, is not walked.
    if (m_anchorMin == m_anchorMax) return m_sizeDelta;
    return SizeWithin(Parent().size);
}

// The caller supplies the parent's frame, so placing many children does not measure the parent
// each time. It must describe the real parent, because its id is compared with the one the
// reference belongs to.
void RectTransform::PlaceAlongAxis(Axis axis, float pos, float size, const ParentFrame& parent) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    SyncWith(parent);
    // Only the chosen axis changes: both its anchors go to the left edge (0) or, as y points up,
    // to the top edge (1).
    Vector2 amin = m_anchorMin, amax = m_anchorMax;
    (i == 0 ? amin.x : amin.y) = (i == 0 ? 0.0f : 1.0f);
    (i == 0 ? amax.x : amax.y) = (i == 0 ? 0.0f : 1.0f);
    Vector2 sd = m_sizeDelta;
    (i == 0 ? sd.x : sd.y) = size;
    // Repeating a layout with the same numbers changes nothing here and spares the walk through
    // the children.
    bool resized = !(amin == m_anchorMin && amax == m_anchorMax && sd == m_sizeDelta);
    if (resized) {
        m_anchorMin = amin;
        m_anchorMax = amax;
        m_sizeDelta = sd;
        SyncWith(parent);  // keeps anchoredPosition for the new anchors
        SyncChildren();
    }
    Transform& t = transform();
    Vector3 p = t.localPosition();
    if (i == 0) {
        // From the edge to the pivot: pos 10, size 100 and pivot 0.5 put it 60 right of the
        // reference.
        float x = m_ref.x + pos + size * m_pivot.x;
        if (x != p.x) t.SetLocalPosition({x, p.y, p.z});
    } else {
        // Downwards is negative, and the part above the pivot is 1 - pivot: pos 10, size 40 and
        // pivot 0.5 put it 30 below the reference.
        float y = m_ref.y - pos - size * (1 - m_pivot.y);
        if (y != p.y) t.SetLocalPosition({p.x, y, p.z});
    }
}

UIRect RectTransform::rect() const {
    Vector2 s = size();
    return {-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

// --- Canvas space ---

Affine2D RectTransform::ToCanvas(Canvas** canvas) const {
    // Asked many times a frame (labels that follow the world), and UI trees are shallow: the
    // chain up to the root lives on the stack unless it is deeper than that.
    constexpr size_t kShallow = 32;
    std::array<const Transform*, kShallow> shallow;
    std::vector<const Transform*> deep;
    size_t count = 0;
    for (const Transform* t = &transform(); t; t = t->parent()) ++count;
    if (count > kShallow) deep.resize(count);
    const Transform** chain = count > kShallow ? deep.data() : shallow.data();
    size_t k = 0;
    for (const Transform* t = &transform(); t; t = t->parent()) chain[k++] = t;
    size_t end = count;
    Canvas* found = nullptr;
    // Runs from the top of the tree down, so the first canvas met is the outermost. Its index
    // becomes the end of the part that counts; without a canvas the whole chain does.
    for (size_t i = count; i-- > 0;) {
        if (Canvas* c = CanvasOn(chain[i]->gameObject())) {
            found = c;
            end = i;
            break;
        }
    }
    if (canvas) *canvas = found;
    // Bring every local position in the chain up to date, parents first. Each element's rectangle
    // comes down the chain as its child's parent frame, so no element measures its ancestors again
    // (syncing moves local positions only, never sizes).
    ParentFrame up;  // above the top of the chain: no parent
    for (size_t i = count; i-- > 0;) {
        const RectTransform* rt = Find(chain[i]->gameObject());
        // The canvas and whatever lies above it are not moved, but their sizes still feed the
        // frames handed down.
        if (rt && i < end) rt->SyncWith(up);
        ParentFrame me;
        me.id = chain[i]->gameObject().GetId();
        // An object without a rectangle hands down its id with an empty size, just as Parent()
        // describes it.
        if (rt) {
            me.size = rt->SizeWithin(up.size);
            me.pivot = rt->m_pivot;
        }
        up = me;
    }
    Affine2D m;
    // Multiplies from just below the canvas inwards, so a point gets this element's own pose
    // first. On the canvas itself end is 0 and no pose is applied.
    for (size_t i = end; i-- > 0;) m = m * Affine2D::FromLocalPose(*chain[i]);
    return m;
}

Affine2D RectTransform::LocalToCanvas() const { return ToCanvas(nullptr); }

// Does not stop at the first canvas: each one found higher up replaces it, which yields the same
// outermost canvas as ToCanvas.
Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = CanvasOn(t->gameObject())) found = c;
    return found;
}

// Corners are in canvas space, in the order lower left, upper left, upper right, lower right.
std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Affine2D m = LocalToCanvas();
    UIRect r = rect();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.y})};
}

// The upright box around the four corners, so a square of side 100 turned by 45 degrees gives
// about 141 each way.
UIRect RectTransform::GetWorldRect() const {
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

UIRect RectTransform::GetScreenRect() const {
    Canvas* cv = nullptr;
    Affine2D m = ToCanvas(&cv);
    if (!cv) return {};
    UIRect r = rect();
    Vector2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        // The bounds are taken after the conversion, since screen y runs downwards and a lower
        // corner can end up with the smaller y.
        Vector2 s = cv->CanvasToScreen(m.Apply(corners[i]));
        if (i == 0 || s.x < x0) x0 = s.x;
        if (i == 0 || s.x > x1) x1 = s.x;
        if (i == 0 || s.y < y0) y0 = s.y;
        if (i == 0 || s.y > y1) y1 = s.y;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
    Canvas* cv = nullptr;
    Affine2D m = ToCanvas(&cv);
    Affine2D inv;
    // Fails without a canvas or when the matrix has no inverse, as with a zero scale; localPoint
    // is then left untouched.
    if (!cv || !m.Invert(inv)) return false;
    localPoint = inv.Apply(cv->ScreenToCanvas(screenPoint));
    return true;
}

// Tests in local space, so a turned rectangle is hit by its true shape and not by its screen
// bounds.
bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screenPoint, local) && rect().Contains(local);
}

}  // namespace engine
