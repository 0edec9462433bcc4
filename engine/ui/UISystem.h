#pragma once
// Runs the canvases: each layout pass sizes every root canvas to the screen, measures and fits
// content bottom up (layout groups, content size fitters), places children top down, and, for a
// hit test or a draw list, lists the graphics in drawing order (canvases by sortingOrder, then
// each tree depth first in sibling order). The list serves both the draw list and the event
// system's hit tests, and is rebuilt by every pass, so it never outlives the call that made it.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class RectMask2D;
class SceneObject;

class UISystem {
public:
    static UISystem& Get();

    // Lays out every canvas now: sizes and places what game code reads (rectangles, positions),
    // without listing graphics for drawing or hit tests, which Raycast and BuildDrawList do. A
    // canvas whose tree did not change since its last pass, which measured nothing, is only
    // fitted to the screen: everything else in it already stands where a pass would put it.
    void Layout();
    // Lays out, then fills the frame's draw list (see UIDrawList.h for who calls this and when).
    const UIDrawList& BuildDrawList();
    // Lays out, then lists the raycast targets under a screen point, front to back: the canvases
    // from the highest sorting order down, later siblings before earlier ones and children before
    // their parents. Skips graphics under a canvas group that does not block raycasts, graphics
    // clipped away by a RectMask2D and points their own filter refuses.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out);

    // Root canvases that draw, back to front.
    std::vector<Canvas*> Canvases() const;
    // Graphics listed by the last pass (tests and tools); Layout lists none.
    int graphicCount() const { return static_cast<int>(m_items.size()); }

    // Forgets the canvases and the last list (tests, after the world was reset).
    void Reset();

private:
    friend class Canvas;
    UISystem() = default;
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void ListCanvases(std::vector<Canvas*>& out) const;

    // Where an element stands in its parent, as its children need it; every pass works it out.
    using Placement = RectTransform::ParentFrame;
    // How an element draws and hits: only a pass that lists graphics works it out.
    struct Look {
        Affine2D toCanvas;
        float alpha = 1;
        bool blocks = true;
        bool clip = false;
        UIRect clipRect;  // screen pixels
    };
    // A graphic to draw and hit; the pointers are used only by the call whose pass listed them.
    struct Item {
        Graphic* graphic;
        Canvas* canvas;
        float scale;  // the canvas's screen pixels per unit
        Affine2D toCanvas;
        UIRect rect;  // local
        float alpha;
        bool blocks;
        bool clip;
        UIRect clipRect;
    };
    // One element of a canvas tree in depth-first order; a parent always comes before its children.
    // What only drawing and hit tests read (graphic, group, mask) is looked up by listing passes only.
    struct Node {
        SceneObject* obj = nullptr;
        const RectTransform* rt = nullptr;
        int parent = -1;  // index; -1 for the canvas, or for the top of a subtree placed after measuring
        bool top = false;  // the canvas itself
        Placement above;   // the placed parent of the top of such a subtree
        LayoutGroup* layout = nullptr;
        ContentSizeFitter* fitter = nullptr;
        Graphic* graphic = nullptr;
        const CanvasGroup* group = nullptr;
        const RectMask2D* mask = nullptr;
    };
    // Lays every canvas out; with list, also lists its graphics. With skipUnchanged, leaves out
    // the canvases that Layout may leave out.
    void Pass(bool list, bool skipUnchanged = false);
    static Canvas::Placed PlacedNow(const Canvas& canvas);
    // Lists a tree for measuring and placing. A layout-only pass lists only the subtrees under an
    // element that sizes itself or places its children (a layout group or a fitter), with that
    // element's placed parent as `above`.
    void Flatten(SceneObject& obj, int parent, bool list, const Placement* above = nullptr);
    // A layout-only pass places the rest at once while walking: measuring moves and sizes only
    // what lies under a measured element, so nothing above those elements waits for it. Null up
    // for the canvas.
    void PlaceFree(SceneObject& obj, const Placement* up);
    void Measure();
    void Place(Canvas& canvas, float scale, bool list);
    // The node's screen placement, fade and clip into look, and its graphic into the list.
    void List(const Node& n, Canvas& canvas, float scale, bool root, const Placement& placed, const Look& parent,
              Look& look);
    void Emit(const Item& item);

    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Canvas*> m_passCanvases;  // the pass's own list, kept to save allocating it
    std::vector<Node> m_nodes;
    std::vector<int> m_measured;  // nodes with a layout group or a fitter, in walk order
    std::vector<Placement> m_placed;
    std::vector<Look> m_looks;
    std::vector<Item> m_items;
    UIDrawList m_drawList;
    size_t m_batchCount = 0;
};

}  // namespace engine
