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
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class RectMask2D;
class RectTransform;
class SceneObject;

class UISystem {
public:
    static UISystem& Get();

    // Lays out every canvas now: sizes and places what game code reads (rectangles, positions),
    // without listing graphics for drawing or hit tests, which Raycast and BuildDrawList do.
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

    struct Frame {
        Affine2D toCanvas;
        float alpha = 1;
        bool blocks = true;
        bool clip = false;
        UIRect clipRect;  // screen pixels
        Vector2 size;     // of the element's rectangle, for its children
        Vector2 pivot{0.5f, 0.5f};
        ObjectId id;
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
    struct Node {
        SceneObject* obj;
        const RectTransform* rt;
        int parent;  // index, -1 for the canvas
        Graphic* graphic;
        LayoutGroup* layout;
        ContentSizeFitter* fitter;
        const CanvasGroup* group;
        const RectMask2D* mask;
    };
    // Lays every canvas out; with list, also lists its graphics.
    void Pass(bool list);
    void Flatten(SceneObject& obj, int parent);
    void Measure();
    void Place(Canvas& canvas, float scale, bool list);
    // The node's screen placement, fade and clip into f, and its graphic into the list.
    void List(const Node& n, Canvas& canvas, float scale, bool root, const Frame& parent, Frame& f);
    void Emit(const Item& item);

    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Node> m_nodes;
    std::vector<Frame> m_frames;
    std::vector<Item> m_items;
    UIDrawList m_drawList;
    size_t m_batchCount = 0;
};

}  // namespace engine
