#pragma once
// A screen-space overlay: the root of a tree of canvas elements drawn over the 3D scene and hit
// by pointer events. Its rectangle covers the screen: the screen size divided by the scale factor
// of a CanvasScaler on the same object (1 without one). Canvases draw in ascending sortingOrder,
// those of equal order in the order they were created; a canvas inside another canvas's tree is
// part of that tree and has no order of its own.
#include <cstdint>
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace engine {

class RectTransform;

class Canvas final : public Component {
public:
    Canvas();

    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's size in canvas units.
    Vector2 size() const;
    // Between screen pixels (origin top-left, y down) and canvas space (origin at the centre, y up).
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    // True when no canvas stands above this one.
    bool isRootCanvas() const;
    RectTransform& rectTransform() const;

    // Draw order among canvases of equal sortingOrder.
    uint64_t creationIndex() const { return m_creationIndex; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UISystem;
    // Sizes the rectangle to the screen (run by each layout pass).
    void FitScreen();
    // What the last pass that measured nothing saw: the tree's stamp and the screen's size. None
    // before the first pass, and after one that measured content.
    struct Placed {
        uint64_t tree = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Placed&) const = default;
    };
    std::optional<Placed> m_placed;

    int m_sortingOrder = 0;
    uint64_t m_creationIndex;
};

}  // namespace engine
