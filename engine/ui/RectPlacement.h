#pragma once
// Placement helpers for building widget trees in code.
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Anchors and pivots the rectangle at its parent's top-left corner and places it by its own
// top-left corner, topLeft units right of and below the parent's (y grows downwards here).
inline RectTransform& PlaceFromTopLeft(RectTransform& rt, Vector2 topLeft, Vector2 size) {
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition({topLeft.x, -topLeft.y});
    return rt;
}

}  // namespace engine
