#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"

namespace engine {
namespace {
UIRect Intersect(const UIRect& a, const UIRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlaps(const UIRect& a, const UIRect& b) {
    return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

// Half the screen size, read once per pass.
Vector2 g_half;

Vector2 ToScreen(Vector2 canvasPoint, float scale) {
    return {canvasPoint.x * scale + g_half.x, g_half.y - canvasPoint.y * scale};
}

// Screen-pixel bounds of a local rectangle.
UIRect ScreenBounds(const Affine2D& toCanvas, const UIRect& r, float scale) {
    Vector2 c[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    Vector2 p = ToScreen(toCanvas.Apply(c[0]), scale);
    float x0 = p.x, x1 = p.x, y0 = p.y, y1 = p.y;
    for (int i = 1; i < 4; ++i) {
        p = ToScreen(toCanvas.Apply(c[i]), scale);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A handle's target, without asking the object table about an empty handle.
template <class T>
T* Live(const Ref<T>& r) {
    return r.Id().IsNull() ? nullptr : r.Get();
}

// Children that are alive and active, by index: a visit may add children to the list.
template <class F>
void ForEachLiveChild(SceneObject& obj, F f) {
    const auto& children = obj.transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = children[i]->gameObject();
        if (child.IsAlive() && child.activeSelf()) f(child);
    }
}

}  // namespace

UISystem& UISystem::Get() {
    static UISystem system;
    return system;
}

void UISystem::AddCanvas(Canvas& canvas) {
    Ref<Canvas> ref(&canvas);
    if (std::find(m_canvases.begin(), m_canvases.end(), ref) == m_canvases.end()) m_canvases.push_back(ref);
}

void UISystem::RemoveCanvas(Canvas& canvas) {
    Ref<Canvas> ref(&canvas);
    std::erase(m_canvases, ref);
}

void UISystem::Reset() {
    m_canvases.clear();
    m_items.clear();
    m_drawList = UIDrawList{};
    m_nodes.clear();
    m_measured.clear();
    m_placed.clear();
    m_looks.clear();
    m_batchCount = 0;
}

std::vector<Canvas*> UISystem::Canvases() const {
    std::vector<Canvas*> out;
    ListCanvases(out);
    return out;
}

void UISystem::ListCanvases(std::vector<Canvas*>& out) const {
    out.clear();
    for (const Ref<Canvas>& r : m_canvases)
        if (Canvas* c = r.Get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // A handful of canvases, mostly in order already: an insertion sort keeps equals in place
    // without the merge buffer a stable sort allocates.
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->creationIndex() < b->creationIndex();
    };
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

void UISystem::Layout() {
    // Runs that draw nothing lay out every frame only for what game code reads, and in most frames
    // no canvas tree changed since its last pass. Such a pass would move nothing: rectangles that
    // change through their setters bring their children along at once, so what is left to the pass
    // is what joined, left or woke up in the tree.
    Pass(false, true);
}

void UISystem::Pass(bool list, bool skipUnchanged) {
    g_half = {static_cast<float>(UIScreen::width()) * 0.5f, static_cast<float>(UIScreen::height()) * 0.5f};
    std::erase_if(m_canvases, [](const Ref<Canvas>& r) { return !r; });
    m_items.clear();
    ListCanvases(m_passCanvases);
    for (Canvas* canvas : m_passCanvases) {
        canvas->FitScreen();
        if (skipUnchanged && canvas->m_placed == PlacedNow(*canvas)) continue;
        m_nodes.clear();
        m_measured.clear();
        if (list)
            Flatten(canvas->gameObject(), -1, true);
        else
            PlaceFree(canvas->gameObject(), nullptr);
        Measure();
        Place(*canvas, canvas->scaleFactor(), list);
        // Measured elements follow their content (texts, children's sizes), which the tree's
        // stamp does not see: a canvas that has any is laid out again every time.
        if (m_measured.empty())
            canvas->m_placed = PlacedNow(*canvas);
        else
            canvas->m_placed.reset();
    }
}

Canvas::Placed UISystem::PlacedNow(const Canvas& canvas) {
    return {canvas.transform().treeStamp(), UIScreen::width(), UIScreen::height()};
}

void UISystem::PlaceFree(SceneObject& obj, const Placement* up) {
    const RectTransform* rt = RectTransform::Find(obj);
    Placement me{{}, {0.5f, 0.5f}, obj.GetId()};
    if (rt) {
        const auto& parts = rt->parts();
        if (!parts.layout.Id().IsNull() || !parts.fitter.Id().IsNull()) {
            // It may size itself or place its children: it and its subtree wait for measuring.
            Flatten(obj, -1, false, up);
            return;
        }
        if (up)
            rt->SyncWith(*up);
        else
            rt->Sync();
        me.size = rt->SizeWithin(up ? up->size : Vector2{});
        me.pivot = rt->pivot();
    }
    ForEachLiveChild(obj, [&](SceneObject& child) { PlaceFree(child, &me); });
}

void UISystem::Flatten(SceneObject& obj, int parent, bool list, const Placement* above) {
    int index = static_cast<int>(m_nodes.size());
    // Filled in place: the walk below may grow the list, so the reference is not kept past it.
    Node& node = m_nodes.emplace_back();
    node.obj = &obj;
    node.parent = parent;
    node.top = parent < 0 && !above;
    if (above) node.above = *above;
    if (const RectTransform* rt = RectTransform::Find(obj)) {
        node.rt = rt;
        const auto& parts = rt->parts();
        node.layout = Live(parts.layout);
        node.fitter = Live(parts.fitter);
        if (node.layout || node.fitter) m_measured.push_back(index);
        if (list) {
            node.graphic = Live(parts.graphic);
            node.group = Live(parts.group);
            node.mask = Live(parts.mask);
        }
    }
    ForEachLiveChild(obj, [&](SceneObject& child) { Flatten(child, index, list, nullptr); });
}

void UISystem::Measure() {
    // Children sit after their parents, so walking backwards measures every child first. Only
    // elements that size something are listed, in walk order.
    for (size_t k = m_measured.size(); k-- > 0;) {
        const Node& n = m_nodes[static_cast<size_t>(m_measured[k])];
        if (n.layout && n.layout->enabled()) n.layout->CalculateLayout();
        if (n.fitter && n.fitter->enabled()) n.fitter->Apply();
    }
}

void UISystem::Place(Canvas& canvas, float scale, bool list) {
    static const Look kCanvasLook{};
    // Parents come first and the lists are sized up front, so the parent's entries stay put
    // while this one's are written.
    m_placed.resize(m_nodes.size());
    if (list) m_looks.resize(m_nodes.size());
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const Node& n = m_nodes[i];
        bool root = n.top;
        size_t up = n.parent < 0 ? 0 : static_cast<size_t>(n.parent);
        const Placement& parent = n.parent < 0 ? n.above : m_placed[up];
        Placement& f = m_placed[i];
        if (n.rt) {
            // The parent's rectangle comes down the walk instead of being looked up again.
            if (root)
                n.rt->Sync();
            else
                n.rt->SyncWith(parent);
            f.size = n.rt->SizeWithin(root ? Vector2{} : parent.size);
            f.pivot = n.rt->pivot();
        } else {
            f.size = {};
            f.pivot = {0.5f, 0.5f};
        }
        f.id = n.obj->GetId();
        // Where graphics stand on screen, how they fade and clip matters only to the list.
        if (list) List(n, canvas, scale, root, f, root ? kCanvasLook : m_looks[up], m_looks[i]);
        // Places the children, whose turn comes later in the walk.
        if (n.layout && n.layout->enabled()) n.layout->SetLayout();
    }
}

void UISystem::List(const Node& n, Canvas& canvas, float scale, bool root, const Placement& placed,
                    const Look& parent, Look& look) {
    look = parent;
    // The root canvas's own pose is not applied: its space is canvas space.
    if (!root) look.toCanvas = parent.toCanvas * Affine2D::FromLocalPose(n.obj->transform());
    UIRect local{-placed.pivot.x * placed.size.x, -placed.pivot.y * placed.size.y, placed.size.x, placed.size.y};
    if (n.group && n.group->enabled()) {
        look.alpha *= n.group->alpha();
        look.blocks = look.blocks && n.group->blocksRaycasts();
    }
    if (n.mask && n.mask->enabled()) {
        UIRect bounds = ScreenBounds(look.toCanvas, local, scale);
        look.clipRect = look.clip ? Intersect(look.clipRect, bounds) : bounds;
        look.clip = true;
    }
    if (n.graphic && n.graphic->enabled())
        m_items.push_back(
            {n.graphic, &canvas, scale, look.toCanvas, local, look.alpha, look.blocks, look.clip, look.clipRect});
}

void UISystem::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    Pass(true);
    for (size_t i = m_items.size(); i-- > 0;) {
        const Item& item = m_items[i];
        Graphic* g = item.graphic;
        if (!item.blocks || !g->raycastTarget() || !g->IsAlive()) continue;
        if (item.clip && !item.clipRect.Contains(screenPoint)) continue;
        Affine2D inv;
        if (!item.toCanvas.Invert(inv)) continue;
        float s = item.scale;
        Vector2 canvasPoint{(screenPoint.x - g_half.x) / s, (g_half.y - screenPoint.y) / s};
        if (!item.rect.Contains(inv.Apply(canvasPoint))) continue;
        if (!g->IsRaycastLocationValid(screenPoint)) continue;
        out.push_back({Ref<SceneObject>(&g->gameObject()), Ref<Graphic>(g), screenPoint, item.canvas->sortingOrder(),
                       static_cast<int>(i)});
    }
}

const UIDrawList& UISystem::BuildDrawList() {
    Pass(true);
    m_drawList.screenWidth = static_cast<float>(UIScreen::width());
    m_drawList.screenHeight = static_cast<float>(UIScreen::height());
    m_batchCount = 0;
    for (const Item& item : m_items) Emit(item);
    m_drawList.batches.resize(m_batchCount);
    return m_drawList;
}

void UISystem::Emit(const Item& item) {
    Graphic* g = item.graphic;
    float scale = item.scale;
    if (item.alpha <= 0 || !g->IsAlive()) return;
    // Graphics may draw past their rectangle (overflowing labels), so only clipping culls.
    if (item.clip) {
        if (item.clipRect.width <= 0 || item.clipRect.height <= 0) return;
        if (!Overlaps(ScreenBounds(item.toCanvas, item.rect, scale), item.clipRect)) return;
    }
    const UIMesh& mesh = g->MeshFor(item.rect, scale);
    if (mesh.indices().empty()) return;
    std::shared_ptr<const Image> image = g->texture();
    UIDrawBatch* batch = m_batchCount > 0 ? &m_drawList.batches[m_batchCount - 1] : nullptr;
    bool sameClip = batch && batch->clip == item.clip &&
                    (!item.clip || (batch->clipRect.x == item.clipRect.x && batch->clipRect.y == item.clipRect.y &&
                                    batch->clipRect.width == item.clipRect.width &&
                                    batch->clipRect.height == item.clipRect.height));
    if (!batch || batch->image != image || !sameClip) {
        if (m_batchCount == m_drawList.batches.size()) m_drawList.batches.emplace_back();
        batch = &m_drawList.batches[m_batchCount++];
        batch->image = image;
        batch->triangles.clear();
        batch->clip = item.clip;
        batch->clipRect = item.clip ? item.clipRect : UIRect{};
    }
    const auto& verts = mesh.vertices();
    const auto& idx = mesh.indices();
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        if (idx[t] >= verts.size() || idx[t + 1] >= verts.size() || idx[t + 2] >= verts.size()) continue;
        for (int k = 0; k < 3; ++k) {
            const UIVertex& v = verts[idx[t + static_cast<size_t>(k)]];
            Color c = v.color;
            c.a *= item.alpha;
            batch->triangles.push_back({ToScreen(item.toCanvas.Apply(v.position), scale), {v.uv.x, 1 - v.uv.y}, c});
        }
    }
}

}  // namespace engine
